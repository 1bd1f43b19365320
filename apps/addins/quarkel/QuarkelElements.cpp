/*
 * Holds the table of elements and works out from a few runs of atomic numbers where each one
 * stands in the periodic table and which lie above and below it. The layout is computed on the
 * first lookup and shared by all later ones; nothing changes it afterwards. Lookups by atomic
 * number wrap around, while lookups by grid cell answer -1 outside. The element table starts at 0
 * for atomic number 1, so its order must stay that of the numbers. As its texts contain hex
 * escapes, a literal is split where a digit follows one.
 */
#include "apps/addins/quarkel/QuarkelData.h"

#include <array>

#include "system/Messages.h"

namespace quarkel_elements {

// symbol, name, category, series, -, configuration, description, -,
// photograph, mass, isotope flag, state
const QuarkelElement kElements[kQuarkelElementCount] = {
    {"H", 2849, 3091, -1, 0, "1s\xED\xF1", 2967, 0, 1, "1.008", 0, 2},  // 1
    {"He", 2850, 3091, 3089, 0, "1s\xED\xF2", 2968, 0, 2, "4.002602", 0, 2},  // 2
    {"Li", 2851, 3092, 3087, 0, "[He]2s\xED\xF1", 2969, 0, 3, "6.94", 0, 0},  // 3
    {"Be", 2852, 3092, 3088, 0, "[He]2s\xED\xF2", 2970, 0, 4, "9.0121831", 0, 0},  // 4
    {"B", 2853, 3091, -1, 0, "[He]2s\xED\xF2" "2p\xED\xF1", 2971, 0, 5, "10.81", 0, 0},  // 5
    {"C", 2854, 3091, -1, 0, "[He]2s\xED\xF2" "2p\xED\xF2", 2972, 0, 6, "12.011", 0, 0},  // 6
    {"N", 2855, 3091, -1, 0, "[He]2s\xED\xF2" "2p\xED\xF3", 2973, 0, 7, "14.007", 0, 2},  // 7
    {"O", 2856, 3091, -1, 0, "[He]2s\xED\xF2" "2p\xED\xF4", 2974, 0, 8, "15.999", 0, 2},  // 8
    {"F", 2857, 3091, 3086, 0, "[He]2s\xED\xF2" "2p\xED\xF5", 2975, 0, 9, "18.998403163", 0, 2},  // 9
    {"Ne", 2858, 3091, 3089, 0, "[He]2s\xED\xF2" "2p\xED\xF6", 2976, 0, 10, "20.1797", 0, 2},  // 10
    {"Na", 2859, 3092, 3087, 0, "[Ne]3s\xED\xF1", 2977, 0, 11, "22.98976928", 0, 0},  // 11
    {"Mg", 2860, 3092, 3088, 0, "[Ne]3s\xED\xF2", 2978, 0, 12, "24.305", 0, 0},  // 12
    {"Al", 2861, 3092, -1, 0, "[Ne]3s\xED\xF2" "3p\xED\xF1", 2979, 0, 13, "26.9815385", 0, 0},  // 13
    {"Si", 2862, 3091, -1, 0, "[Ne]3s\xED\xF2" "3p\xED\xF2", 2980, 0, 14, "28.085", 0, 0},  // 14
    {"P", 2863, 3091, -1, 0, "[Ne]3s\xED\xF2" "3p\xED\xF3", 2981, 0, 15, "30.973761998", 0, 0},  // 15
    {"S", 2864, 3091, -1, 0, "[Ne]3s\xED\xF2" "3p\xED\xF4", 2982, 0, 16, "32.06", 0, 0},  // 16
    {"Cl", 2865, 3091, 3086, 0, "[Ne]3s\xED\xF2" "3p\xED\xF5", 2983, 0, 17, "35.45", 0, 2},  // 17
    {"Ar", 2866, 3091, 3089, 0, "[Ne]3s\xED\xF2" "3p\xED\xF6", 2984, 0, 18, "39.948", 0, 2},  // 18
    {"K", 2867, 3092, 3087, 0, "[Ar]4s\xED\xF1", 2985, 0, 19, "39.0983", 0, 0},  // 19
    {"Ca", 2868, 3092, 3088, 0, "[Ar]4s\xED\xF2", 2986, 0, 20, "40.078", 0, 0},  // 20
    {"Sc", 2869, 3085, 3090, 0, "[Ar]3d\xED\xF1" "4s\xED\xF2", 2987, 0, 21, "44.955908", 0, 0},  // 21
    {"Ti", 2870, 3085, -1, 0, "[Ar]3d\xED\xF2" "4s\xED\xF2", 2988, 0, 22, "47.867", 0, 0},  // 22
    {"V", 2871, 3085, -1, 0, "[Ar]3d\xED\xF3" "4s\xED\xF2", 2989, 0, 23, "50.9415", 0, 0},  // 23
    {"Cr", 2872, 3085, -1, 0, "[Ar]3d\xED\xF5" "4s\xED\xF1", 2990, 0, 24, "51.9961", 0, 0},  // 24
    {"Mn", 2873, 3085, -1, 0, "[Ar]3d\xED\xF5" "4s\xED\xF2", 2991, 0, 25, "54.938044", 0, 0},  // 25
    {"Fe", 2874, 3085, -1, 0, "[Ar]3d\xED\xF6" "4s\xED\xF2", 2992, 0, 26, "55.845", 0, 0},  // 26
    {"Co", 2875, 3085, -1, 0, "[Ar]3d\xED\xF7" "4s\xED\xF2", 2993, 0, 27, "58.933194", 0, 0},  // 27
    {"Ni", 2876, 3085, -1, 0, "[Ar]3d\xED\xF8" "4s\xED\xF2", 2994, 0, 28, "58.6934", 0, 0},  // 28
    {"Cu", 2877, 3085, -1, 0, "[Ar]3d\xED\xF1\xED\xF0" "4s\xED\xF1", 2995, 0, 29, "63.546", 0, 0},  // 29
    {"Zn", 2878, 3085, -1, 0, "[Ar]3d\xED\xF1\xED\xF0" "4s\xED\xF2", 2996, 0, 30, "65.38", 0, 0},  // 30
    {"Ga", 2879, 3085, -1, 0, "[Ar]3d\xED\xF1\xED\xF0" "4s\xED\xF2" "4p\xED\xF1", 2997, 0, 31, "69.723", 0, 0},  // 31
    {"Ge", 2880, 3085, -1, 0, "[Ar]3d\xED\xF1\xED\xF0" "4s\xED\xF2" "4p\xED\xF2", 2998, 0, 32, "72.630", 0, 0},  // 32
    {"As", 2881, 3091, -1, 0, "[Ar]3d\xED\xF1\xED\xF0" "4s\xED\xF2" "4p\xED\xF3", 2999, 0, 33, "74.921595", 0, 0},  // 33
    {"Se", 2882, 3091, -1, 0, "[Ar]3d\xED\xF1\xED\xF0" "4s\xED\xF2" "4p\xED\xF4", 3000, 0, 34, "78.971", 0, 0},  // 34
    {"Br", 2883, 3091, 3086, 0, "[Ar]3d\xED\xF1\xED\xF0" "4s\xED\xF2" "4p\xED\xF5", 3001, 0, 35, "79.904", 0, 1},  // 35
    {"Kr", 2884, 3091, 3089, 0, "[Ar]3d\xED\xF1\xED\xF0" "4s\xED\xF2" "4p\xED\xF6", 3002, 0, 36, "83.798", 0, 2},  // 36
    {"Rb", 2885, 3092, 3087, 0, "[Kr]5s\xED\xF1", 3003, 0, 37, "85.4678", 0, 0},  // 37
    {"Sr", 2886, 3092, 3088, 0, "[Kr]5s\xED\xF2", 3004, 0, 38, "87.62", 0, 0},  // 38
    {"Y", 2887, 3085, 3090, 0, "[Kr]4d\xED\xF1" "5s\xED\xF2", 3005, 0, 39, "88.90584", 0, 0},  // 39
    {"Zr", 2888, 3085, -1, 0, "[Kr]4d\xED\xF2" "5s\xED\xF2", 3006, 0, 40, "91.224", 0, 0},  // 40
    {"Nb", 2889, 3085, -1, 0, "[Kr]4d\xED\xF4" "5s\xED\xF1", 3007, 0, 41, "92.90637", 0, 0},  // 41
    {"Mo", 2890, 3085, -1, 0, "[Kr]4d\xED\xF5" "5s\xED\xF1", 3008, 0, 42, "95.95", 0, 0},  // 42
    {"Tc", 2891, 3085, -1, 0, "[Kr]4d\xED\xF5" "5s\xED\xF2", 3009, 0, 0, "97", 1, 0},  // 43
    {"Ru", 2892, 3085, -1, 0, "[Kr]4d\xED\xF7" "5s\xED\xF1", 3010, 0, 43, "101.07", 0, 0},  // 44
    {"Rh", 2893, 3085, -1, 0, "[Kr]4d\xED\xF8" "5s\xED\xF1", 3011, 0, 44, "102.90550", 0, 0},  // 45
    {"Pd", 2894, 3085, -1, 0, "[Kr]4d\xED\xF1\xED\xF0", 3012, 0, 45, "106.42", 0, 0},  // 46
    {"Ag", 2895, 3085, -1, 0, "[Kr]4d\xED\xF1\xED\xF0" "5s\xED\xF1", 3013, 0, 46, "107.8682", 0, 0},  // 47
    {"Cd", 2896, 3085, -1, 0, "[Kr]4d\xED\xF1\xED\xF0" "5s\xED\xF2", 3014, 0, 47, "112.414", 0, 0},  // 48
    {"In", 2897, 3085, -1, 0, "[Kr]4d\xED\xF1\xED\xF0" "5s\xED\xF2" "5p\xED\xF1", 3015, 0, 48, "114.818", 0, 0},  // 49
    {"Sn", 2898, 3085, -1, 0, "[Kr]4d\xED\xF1\xED\xF0" "5s\xED\xF2" "5p\xED\xF2", 3016, 0, 49, "118.710", 0, 0},  // 50
    {"Sb", 2899, 3085, -1, 0, "[Kr]4d\xED\xF1\xED\xF0" "5s\xED\xF2" "5p\xED\xF3", 3017, 0, 50, "121.760", 0, 0},  // 51
    {"Te", 2900, 3091, -1, 0, "[Kr]4d\xED\xF1\xED\xF0" "5s\xED\xF2" "5p\xED\xF4", 3018, 0, 51, "127.60", 0, 0},  // 52
    {"I", 2901, 3091, 3086, 0, "[Kr]4d\xED\xF1\xED\xF0" "5s\xED\xF2" "5p\xED\xF5", 3019, 0, 52, "126.90447", 0, 0},  // 53
    {"Xe", 2902, 3091, 3089, 0, "[Kr]4d\xED\xF1\xED\xF0" "5s\xED\xF2" "5p\xED\xF6", 3020, 0, 53, "131.293", 0, 2},  // 54
    {"Cs", 2903, 3092, 3087, 0, "[Xe]6s\xED\xF1", 3021, 0, 54, "132.90545196", 0, 0},  // 55
    {"Ba", 2904, 3092, 3088, 0, "[Xe]6s\xED\xF2", 3022, 0, 55, "137.327", 0, 0},  // 56
    {"La", 2905, 3085, 3090, 0, "[Xe]5d\xED\xF1" "6s\xED\xF2", 3023, 0, 56, "138.90547", 0, 0},  // 57
    {"Ce", 2906, 3085, 3090, 0, "[Xe]4f\xED\xF1" "5d\xED\xF1" "6s\xED\xF2", 3024, 0, 57, "140.116", 0, 0},  // 58
    {"Pr", 2907, 3085, 3090, 0, "[Xe]4f\xED\xF3" "6s\xED\xF2", 3025, 0, 58, "140.90766", 0, 0},  // 59
    {"Nd", 2908, 3085, 3090, 0, "[Xe]4f\xED\xF4" "6s\xED\xF2", 3026, 0, 58, "144.242", 0, 0},  // 60
    {"Pm", 2909, 3085, 3090, 0, "[Xe]4f\xED\xF5" "6s\xED\xF2", 3027, 0, 0, "145", 1, 0},  // 61
    {"Sm", 2910, 3085, 3090, 0, "[Xe]4f\xED\xF6" "6s\xED\xF2", 3028, 0, 59, "150.36", 0, 0},  // 62
    {"Eu", 2911, 3085, 3090, 0, "[Xe]4f\xED\xF7" "6s\xED\xF2", 3029, 0, 60, "151.964", 0, 0},  // 63
    {"Gd", 2912, 3085, 3090, 0, "[Xe]4f\xED\xF7" "5d\xED\xF1" "6s\xED\xF2", 3030, 0, 61, "157.25", 0, 0},  // 64
    {"Tb", 2913, 3085, 3090, 0, "[Xe]4f\xED\xF9" "6s\xED\xF2", 3031, 0, 61, "158.92535", 0, 0},  // 65
    {"Dy", 2914, 3085, 3090, 0, "[Xe]4f\xED\xF1\xED\xF0" "6s\xED\xF2", 3032, 0, 62, "162.500", 0, 0},  // 66
    {"Ho", 2915, 3085, 3090, 0, "[Xe]4f\xED\xF1\xED\xF1" "6s\xED\xF2", 3033, 0, 62, "164.93033", 0, 0},  // 67
    {"Er", 2916, 3085, 3090, 0, "[Xe]4f\xED\xF1\xED\xF2" "6s\xED\xF2", 3034, 0, 63, "167.259", 0, 0},  // 68
    {"Tm", 2917, 3085, 3090, 0, "[Xe]4f\xED\xF1\xED\xF3" "6s\xED\xF2", 3035, 0, 63, "168.93422", 0, 0},  // 69
    {"Yb", 2918, 3085, 3090, 0, "[Xe]4f\xED\xF1\xED\xF4" "6s\xED\xF2", 3036, 0, 64, "173.054", 0, 0},  // 70
    {"Lu", 2919, 3085, 3090, 0, "[Xe]4f\xED\xF1\xED\xF4" "5d\xED\xF1" "6s\xED\xF2", 3037, 0, 64, "174.9668", 0, 0},  // 71
    {"Hf", 2920, 3085, -1, 0, "[Xe]4f\xED\xF1\xED\xF4" "5d\xED\xF2" "6s\xED\xF2", 3038, 0, 65, "178.49", 0, 0},  // 72
    {"Ta", 2921, 3085, -1, 0, "[Xe]4f\xED\xF1\xED\xF4" "5d\xED\xF3" "6s\xED\xF2", 3039, 0, 66, "180.94788", 0, 0},  // 73
    {"W", 2922, 3085, -1, 0, "[Xe]4f\xED\xF1\xED\xF4" "5d\xED\xF4" "6s\xED\xF2", 3040, 0, 67, "183.84", 0, 0},  // 74
    {"Re", 2923, 3085, -1, 0, "[Xe]4f\xED\xF1\xED\xF4" "5d\xED\xF5" "6s\xED\xF2", 3041, 0, 68, "186.207", 0, 0},  // 75
    {"Os", 2924, 3085, -1, 0, "[Xe]4f\xED\xF1\xED\xF4" "5d\xED\xF6" "6s\xED\xF2", 3042, 0, 69, "190.23", 0, 0},  // 76
    {"Ir", 2925, 3085, -1, 0, "[Xe]4f\xED\xF1\xED\xF4" "5d\xED\xF7" "6s\xED\xF2", 3043, 0, 70, "192.217", 0, 0},  // 77
    {"Pt", 2926, 3085, -1, 0, "[Xe]4f\xED\xF1\xED\xF4" "5d\xED\xF9" "6s\xED\xF1", 3044, 0, 71, "195.084", 0, 0},  // 78
    {"Au", 2927, 3085, -1, 0, "[Xe]4f\xED\xF1\xED\xF4" "5d\xED\xF1\xED\xF0" "6s\xED\xF1", 3045, 0, 72, "196.966569", 0, 0},  // 79
    {"Hg", 2928, 3085, -1, 0, "[Xe]4f\xED\xF1\xED\xF4" "5d\xED\xF1\xED\xF0" "6s\xED\xF2", 3046, 0, 73, "200.592", 0, 1},  // 80
    {"Tl", 2929, 3085, -1, 0, "[Xe]4f\xED\xF1\xED\xF4" "5d\xED\xF1\xED\xF0" "6s\xED\xF2" "6p\xED\xF1", 3047, 0, 74, "204.38", 0, 0},  // 81
    {"Pb", 2930, 3085, -1, 0, "[Xe]4f\xED\xF1\xED\xF4" "5d\xED\xF1\xED\xF0" "6s\xED\xF2" "6p\xED\xF2", 3048, 0, 75, "207.2", 0, 0},  // 82
    {"Bi", 2931, 3085, -1, 0, "[Xe]4f\xED\xF1\xED\xF4" "5d\xED\xF1\xED\xF0" "6s\xED\xF2" "6p\xED\xF3", 3049, 0, 76, "208.98040", 0, 0},  // 83
    {"Po", 2932, 3085, -1, 0, "[Xe]4f\xED\xF1\xED\xF4" "5d\xED\xF1\xED\xF0" "6s\xED\xF2" "6p\xED\xF4", 3050, 0, 0, "209", 1, 0},  // 84
    {"At", 2933, 3091, 3086, 0, "[Xe]4f\xED\xF1\xED\xF4" "5d\xED\xF1\xED\xF0" "6s\xED\xF2" "6p\xED\xF5", 3051, 0, 0, "210", 1, 0},  // 85
    {"Rn", 2934, 3091, 3089, 0, "[Xe]4f\xED\xF1\xED\xF4" "5d\xED\xF1\xED\xF0" "6s\xED\xF2" "6p\xED\xF6", 3052, 0, 77, "222", 1, 2},  // 86
    {"Fr", 2935, 3092, 3087, 0, "[Rn]7s\xED\xF1", 3053, 0, 0, "223", 1, 0},  // 87
    {"Ra", 2936, 3092, 3088, 0, "[Rn]7s\xED\xF2", 3054, 0, 0, "226", 1, 0},  // 88
    {"Ac", 2937, 3085, -1, 0, "[Rn]6d\xED\xF1" "7s\xED\xF2", 3055, 0, 0, "227", 1, 0},  // 89
    {"Th", 2938, 3085, -1, 0, "[Rn]6d\xED\xF2" "7s\xED\xF2", 3056, 0, 0, "232.0377", 0, 0},  // 90
    {"Pa", 2939, 3085, -1, 0, "[Rn]5f\xED\xF2" "6d\xED\xF1" "7s\xED\xF2", 3057, 0, 0, "231.03588", 0, 0},  // 91
    {"U", 2940, 3085, -1, 0, "[Rn]5f\xED\xF3" "6d\xED\xF1" "7s\xED\xF2", 3058, 0, 78, "238.02891", 0, 0},  // 92
    {"Np", 2941, 3085, -1, 0, "[Rn]5f\xED\xF4" "6d\xED\xF1" "7s\xED\xF2", 3059, 0, 0, "237", 1, 0},  // 93
    {"Pu", 2942, 3085, -1, 0, "[Rn]5f\xED\xF6" "7s\xED\xF2", 3060, 0, 0, "244", 1, 0},  // 94
    {"Am", 2943, 3085, -1, 0, "[Rn]5f\xED\xF7" "7s\xED\xF2", 3061, 0, 0, "243", 1, 0},  // 95
    {"Cm", 2944, 3085, -1, 0, "[Rn]5f\xED\xF7" "6d\xED\xF1" "7s\xED\xF2", 3062, 0, 0, "247", 1, 0},  // 96
    {"Bk", 2945, 3085, -1, 0, "[Rn]5f\xED\xF9" "7s\xED\xF2", 3063, 0, 0, "247", 1, 0},  // 97
    {"Cf", 2946, 3085, -1, 0, "[Rn]5f\xED\xF1\xED\xF0" "7s\xED\xF2", 3064, 0, 0, "251", 1, 0},  // 98
    {"Es", 2947, 3085, -1, 0, "[Rn]5f\xED\xF1\xED\xF1" "7s\xED\xF2", 3065, 0, 0, "252", 1, 0},  // 99
    {"Fm", 2948, 3085, -1, 0, "[Rn]5f\xED\xF1\xED\xF2" "7s\xED\xF2", 3066, 0, 0, "257", 1, 0},  // 100
    {"Md", 2949, 3085, -1, 0, "[Rn]5f\xED\xF1\xED\xF3" "7s\xED\xF2", 3067, 0, 0, "258", 1, 0},  // 101
    {"No", 2950, 3085, -1, 0, "[Rn]5f\xED\xF1\xED\xF4" "7s\xED\xF2", 3068, 0, 0, "259", 1, 0},  // 102
    {"Lr", 2951, 3085, -1, 0, nullptr, 3069, 0, 0, "262", 1, 0},  // 103
    {"Rf", 2952, 3092, -1, 0, nullptr, 3070, 0, 0, "267", 1, 0},  // 104
    {"Db", 2953, 3092, -1, 0, nullptr, 3071, 0, 0, "270", 1, 0},  // 105
    {"Sg", 2954, 3092, -1, 0, nullptr, 3072, 0, 0, "269", 1, 0},  // 106
    {"Bh", 2955, 3092, -1, 0, nullptr, 3073, 0, 0, "270", 1, 0},  // 107
    {"Hs", 2956, 3092, -1, 0, nullptr, 3074, 0, 0, "270", 1, 0},  // 108
    {"Mt", 2957, 3092, -1, 0, nullptr, 3075, 0, 0, "278", 1, 0},  // 109
    {"Ds", 2958, 3092, -1, 0, nullptr, 3076, 0, 0, "281", 1, 0},  // 110
    {"Rg", 2959, 3092, -1, 0, nullptr, 3077, 0, 0, "282", 1, 0},  // 111
    {"Cn", 2960, 3092, -1, 0, nullptr, 3078, 0, 0, "285", 1, 0},  // 112
    {"Uut", 2961, 3092, -1, 0, nullptr, 3079, 0, 0, "286", 1, 0},  // 113
    {"Fl", 2962, 3092, -1, 0, nullptr, 3080, 0, 0, "289", 1, 0},  // 114
    {"Uup", 2963, 3092, -1, 0, nullptr, 3081, 0, 0, "289", 1, 0},  // 115
    {"Lv", 2964, 3092, -1, 0, nullptr, 3082, 0, 0, "293", 1, 0},  // 116
    {"Uus", 2965, 3092, -1, 0, nullptr, 3083, 0, 0, "294", 1, 0},  // 117
    {"Uuo", 2966, 3092, -1, 0, nullptr, 3084, 0, 0, "294", 1, 0},  // 118
};

// The three lists are indexed by the atomic number itself, hence the extra slot; slot 0 stays zero
// and is never a valid answer. The grid holds atomic numbers, with -1 for an empty cell.
struct Placement {
    std::array<std::array<short, kQuarkelGridColumns>, kQuarkelGridRows> grid;
    std::array<QuarkelCell, kQuarkelElementCount + 1> position;
    std::array<short, kQuarkelElementCount + 1> upper;
    std::array<short, kQuarkelElementCount + 1> lower;
};

// Writes consecutive numbers from left to right, both ends included. Nothing checks the width, so
// column + last - first must not exceed 17: the run 19 to 36 from column 0 fills exactly columns 0
// to 17.
void fillRun(Placement& p, int row, int column, int first, int last) {
    for (int n = first; n <= last; ++n, ++column)
        p.grid[row][column] = static_cast<short>(n);
}

// The grid row by row, the positions from it (the f-block rows win for La
// and Ac), and the neighbours from the positions.
Placement makePlacement() {
    // The braces set everything to zero, but an empty cell has to read -1, as QuarkelGridCell
    // passes the grid's value straight on. The grid is therefore filled again before the runs are
    // entered.
    Placement p{};
    for (auto& row : p.grid)
        row.fill(-1);
    fillRun(p, 0, 0, 1, 1);
    // Helium goes to the last column, above neon, and leaves columns 1 to 16 of the first row
    // empty.
    fillRun(p, 0, 17, 2, 2);
    fillRun(p, 1, 0, 3, 4);
    // Starting at column 12 puts 10 in column 17, under helium; columns 2 to 11 stay empty in this
    // row and the next.
    fillRun(p, 1, 12, 5, 10);
    fillRun(p, 2, 0, 11, 12);
    fillRun(p, 2, 12, 13, 18);
    fillRun(p, 3, 0, 19, 36);
    fillRun(p, 4, 0, 37, 54);
    // Lanthanum is entered here in column 2 and once more in row 7, so the cell in the main table
    // isn't empty. Actinium is treated the same way in rows 6 and 8.
    fillRun(p, 5, 0, 55, 57);
    // Continues with 72 in column 3; the numbers 58 to 71 left out here appear only in row 7. Row
    // 6 likewise jumps from 89 to 104.
    fillRun(p, 5, 3, 72, 86);
    fillRun(p, 6, 0, 87, 89);
    fillRun(p, 6, 3, 104, 118);
    // Fifteen numbers from column 3 to 17, so 57 stands under 104 and 71 in the last column. Row 8
    // repeats the pattern with 89 to 103.
    fillRun(p, 7, 3, 57, 71);
    fillRun(p, 8, 3, 89, 103);
    // The order of the scan matters: rows are read from top to bottom, and a number found twice
    // keeps its last cell. Lanthanum first gets column 2, row 5 and then column 3, row 7.
    // QuarkelCell takes the column first, while the grid is indexed by row first. Empty cells are
    // skipped, as -1 is no index.
    for (short r = 0; r < kQuarkelGridRows; ++r)
        for (short c = 0; c < kQuarkelGridColumns; ++c)
            if (const short n = p.grid[r][c]; n > 0)
                p.position[n] = QuarkelCell{c, r};
    // Compares each element with all 118, a cost paid once. It needs the finished positions, so it
    // can't be merged with the scan above. Since positions are used and not the grid, 57 and 89
    // count in column 3 only: column 2 consists of 21 and 39, which are each other's neighbours
    // both ways.
    for (int n = 1; n <= kQuarkelElementCount; ++n) {
        const QuarkelCell at = p.position[n];
        // above and below collect the nearest element on either side; top and bottom collect the
        // ends of the column for wrapping. -1 means none found yet.
        short above = -1, below = -1, top = -1, bottom = -1;
        for (int m = 1; m <= kQuarkelElementCount; ++m) {
            const QuarkelCell q = p.position[m];
            if (q.column != at.column)
                continue;
            // Among the elements higher up, the one with the largest row is the nearest, even
            // across a gap. The test for -1 has to come first, as it keeps position from being
            // read at index -1.
            if (q.row < at.row && (above < 0 || q.row > p.position[above].row))
                above = static_cast<short>(m);
            // The mirror image: the smallest row among those further down. For 104 in row 6 this
            // gives 57 in row 7.
            if (q.row > at.row && (below < 0 || q.row < p.position[below].row))
                below = static_cast<short>(m);
            // The element itself passes the column test too, so top and bottom are always found
            // and no neighbour can end up as -1.
            if (top < 0 || q.row < p.position[top].row)
                top = static_cast<short>(m);
            if (bottom < 0 || q.row > p.position[bottom].row)
                bottom = static_cast<short>(m);
        }
        // At the head of a column the search wraps to its foot: 5 has nothing above it in column
        // 12, so its upper neighbour is 98 in row 8.
        p.upper[n] = above > 0 ? above : bottom;
        // At the foot it wraps to the head: from 89 in row 8 the way down leads to 22, the first
        // element of column 3.
        p.lower[n] = below > 0 ? below : top;
    }
    return p;
}

// The static local is built on the first call and just once, even if several threads arrive
// together. The reference stays valid for the rest of the run, and code that runs during start-up
// can use it without depending on the order of initialisation.
const Placement& placement() {
    static const Placement p = makePlacement();
    return p;
}

} // namespace quarkel_elements

using namespace quarkel_elements;

int QuarkelWrapElement(int number) {
    // The number is shifted to count from 0, reduced, and shifted back. As % keeps the sign of its
    // left side, a negative remainder needs 118 added: 0 becomes -1, then 117, then 118. For 119
    // the remainder is 0 and the result 1.
    const int n = (number - 1) % kQuarkelElementCount;
    return (n < 0 ? n + kQuarkelElementCount : n) + 1;
}

// Wrapping gives 1 to 118, so the index after subtracting 1 is within the table for a stepped
// number such as 0 or 119 as well.
const QuarkelElement& QuarkelElementOf(int number) { return kElements[QuarkelWrapElement(number) - 1]; }

// Row and column are checked and not wrapped, so a caller can probe past the edges and gets the
// same -1 as for an empty cell.
short QuarkelGridCell(int row, int column) {
    if (row < 0 || row >= kQuarkelGridRows || column < 0 || column >= kQuarkelGridColumns)
        return -1;
    return placement().grid[row][column];
}

// Not always the reverse of QuarkelGridCell: the cell in row 5, column 2 holds 57, but the
// position of 57 is row 7, column 3. The same goes for 89.
QuarkelCell QuarkelPosition(int number) { return placement().position[QuarkelWrapElement(number)]; }
// Repeated calls go round the column and never leave it: from 1 up to 87, then 55, 37, 19, 11, 3
// and back to 1.
int QuarkelUpperNeighbour(int number) { return placement().upper[QuarkelWrapElement(number)]; }
// Accepts a number out of range too: 119 is taken as 1 and gives 3.
int QuarkelLowerNeighbour(int number) { return placement().lower[QuarkelWrapElement(number)]; }

// The element table uses -1 for an element without a series, and this turns it into an empty text
// that can be shown like any other. Every other number goes to GetLangText unchecked.
const char* QuarkelGetLang(int n) { return n == -1 ? "" : GetLangText(n); }
