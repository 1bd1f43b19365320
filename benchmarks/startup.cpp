// Launch to the first frame that shows the calculator's screen: the program
// starts in a fresh home (its own settings, home folder and single-instance
// key), offscreen, in the resizable mode a new user gets, and reports the
// frame on its start-up log line. The figure to watch is the median, beside
// the yardstick's: a minimal Qt Quick window (benchmarks/helpers/), started
// and measured the same way in the same run. BM_LaunchAgainstMinimalWindow
// starts the two in turn, round by round, so that a busy moment of the
// machine falls on both alike, and reports the medians, their ratio (goal
// at most 1.3), the median of the rounds' own ratios (steadier where the
// machine's load drifts during the run), the processor time each used to
// its first frame (all threads) and the memory each holds (resident set,
// MB) a moment after its first frame, when the program has settled (goal
// at most 60 MB). On a shared machine a start's time varies by half and
// more from one launch to the next: the rounds are many for that.
//
// The release program on a virtual X display, first-start questions
// answered, median of three starts (resident MB, idle = the launcher a few
// seconds after the last answer): 63.2 before the frame buffer's rows were
// stored narrow, 60.0 after (each shown row took a page of its own, and
// the first 2 MB a huge page); 59.8 once the launcher's pressed looks are
// drawn at first press. Unanswered, 10 s after the start: 61.4, then 59.0.
// Measured again later, 10 s after the start: 59.2 answered (59.1
// unanswered), 58.2 (58.2) once an idle screen gives back the images kept
// for the next frame; this benchmark's program_rss_mb 54.7, then 53.8.
// Again, 10 s after the start, answered: 60.2, then 58.4 once the context
// menu is made by its first popup; program_rss_mb 53.8, then 52.4 (ratio
// 1.52 and 1.55, round_ratio 1.56 and 1.48, medians of five runs each).
// With the menu bar built only where the platform shows it: 59.6 before
// both, 58.5 after (medians of six); program_rss_mb 51.3, ratio 1.47,
// round_ratio 1.45 (one run).
// The shipped fonts, whose first addition loads the font configuration,
// had come onto the desktop thread (a third of its instructions before the
// first frame: 73.9 M of them, 52.4 M once the font thread adds them
// again); two runs each, in turn, load average 7 to 11: program_ms 46.3
// and 48.9 before, 42.7 and 42.5 after (ratio 1.50 and 1.64, then 1.32
// and 1.53; the yardstick's own median moved from 30.8 to 27.8 ms).
// Timed step by step from a fresh home (stamps at the start's steps, the
// scheduler's switches of each thread), the desktop thread then waited about
// 25 ms of its 55 for the font thread and the engine's loader thread: every
// thread took its memory from one malloc heap, and the start's threads,
// working side by side, queued for its lock (the font configuration took
// about 25 ms, 11 with a heap of its own); the loader thread also stood
// until the desktop thread set up the modules it loaded. With heaps of their
// own for those two (the calculator's and the later threads still share the
// desktop's), the desktop thread serving the loader while it waits for the
// calculator, and a first start's new document written by the first frame's
// flush instead of beside the frame's work (all threads' instructions to the
// first frame 144.1 M before, 119.2 M after; the desktop thread's 49.5 M as
// before), the two builds in turn, three runs each, load average 9 to 14:
// ratio 1.69, 1.62, 1.49 before, 1.27, 1.19, 1.34 after (round_ratio 1.68,
// 1.64, 1.54, then 1.28, 1.21, 1.29; program_ms 71.4, 77.4, 79.0, then 53.0,
// 55.4, 59.1; program_cpu_ms 80 to 90, then 60 to 70); program_rss_mb 53.2,
// then 53.7 (the two heaps; after a graph on a virtual X display, three
// runs, 61.5, then 61.9).
// Timed step by step again (stamps at the start's steps, and where each
// thread stood, from the scheduler's switches and their stacks), the
// loader thread was the longest path to the page: it loads and registers
// the Qt Quick modules (about 12 M of its 21 M instructions before the
// first frame), and after each it stands until the desktop thread has set
// the module up for the engine; the desktop thread, done with its own part,
// waited for the shipped fonts without serving it, and the page's compiled
// components came that much later. With the loader served between short
// waits for the fonts, twenty stamped starts of each build in turn, load
// average 9 to 11, medians: the components 8.7 ms after the fonts before,
// 0.2 after; main to the first frame 54.5 ms, then 49.7. The instructions
// to the first frame stay (all threads 118.4 to 118.9 M, then 119.0 to
// 119.2 M; the desktop thread's 49.4 M, then 49.6 M): a wait went, no
// work. This benchmark, the two builds in turn, eight runs each, load
// average 3 to 14: ratio median 1.29 before, 1.25 after (the three runs at
// load 3 to 6: 1.31, 1.29, 1.25, then 1.20, 1.23, 1.26), round_ratio 1.27,
// then 1.24, program_ms 59.4, then 58.1 (minimal_ms 46.5 and 45.6).
// Served also between the desktop thread's own steps before the document
// load (the first module's set-up comes then), twenty-five stamped starts
// of each in turn, load average 3 to 4: the components 0.8 ms sooner, main
// to the first frame 36.4 ms, then 35.0. The build before both and the one
// after both in turn, three runs each, load average 2 to 4: ratio 1.26,
// then 1.23 (round_ratio 1.27, then 1.20; program_ms 70.8, then 65.6;
// minimal_ms 56.0 and 53.4: the machine at rest ran both slower than under
// load); all threads' instructions to the first frame 119.2 M.
// Counted to the first frame with callgrind (a dump at the frame's log
// line), the yardstick 75.5 M instructions, the program 119.2 M: the
// font configuration's XML (24.1 M) and the rest of its set-up (28.8 M
// with the shipped font) cost both programs alike; the program's own are
// the relocations of the libraries it links (18.0 M against 13.8 M), the
// Qt Quick modules and page (the loader thread 20.7 M, the page's creation
// 12.8 M), the calculator's start (6.8 M) and a second font engine (the
// font thread's, 2.3 M, which the desktop thread cannot share). A new
// document's registry walk searched its file from the top for each line
// (1.6 M of the calculator's): 117.8 M once it reads on. The benchmark on
// two cores (taskset), load 3 to 4: ratio 1.28, round_ratio 1.33 before,
// 1.35 and 1.31 after; on eight, 1.13 and 1.22, then 1.34 and 1.26: the
// runs' own spread is larger than the change.
// Before main the program takes 6 to 8 ms more than the yardstick: the
// widgets and print libraries it links are loaded and relocated (an empty
// program linked to them against one linked to Qt Quick alone: 10.5 M
// instructions more, 20 against 12 ms a start); the application object,
// the dialogs, the menus and printing need them.
// The printer's page then came from a module loaded at its first use, so
// that only the module links the print support library (an empty program
// linked to it: 0.83 M instructions more; the network library stays, the
// QML engine links it), and the Graph group's set-up passed over the graph
// function forms a fresh memory holds none of instead of looking up 1,000
// names: to the first frame 117.8 M instructions before, 116.6 M after the
// second, 115.5 M after both. Left: the font thread's engine (2.3 M) is
// what warms the shared font data (the fallback families, 7.5 M, and the
// default family's styles, 2.4 M): without it the desktop thread's share
// to the first frame grew from 45.9 M to 56.7 M; a font without merging
// saves 0.1 M. The build before both and the one after, in turn, three
// runs each, load 25 to 35 (a busy machine, the runs' spread larger than
// the change): on two cores ratio 1.30, 1.43, 1.28 before, 1.20, 1.37,
// 1.29 after (round_ratio 1.29, 1.45, 1.33, then 1.22, 1.38, 1.27); on
// eight 1.22, 1.50, 1.29, then 1.29, 1.18, 1.30 (round_ratio 1.31, 1.43,
// 1.26, then 1.31, 1.26, 1.28).
// Counted per thread to the first frame (callgrind, the threads apart),
// the desktop thread takes 46.0 M instructions: 17.3 M before main (the
// loader relocating the libraries), 2.3 M for the application object,
// 20.5 M in the start (the page's creation 12.8 M, the default font's
// engine 2.2 M of it; the QML engine 2.9 M; the first document 1.8 M; the
// application object and its settings 2.2 M) and 5.0 M in the loop to the
// frame (mostly its texts' shaping and glyphs); the font thread 42.1 M
// (the font configuration 27.9 M), the engine's loader thread 20.6 M (the
// Qt Quick module's types 9.3 M), the calculator 6.1 M. Where each thread
// stood (each thread's run time and state read every 0.1 ms beside stamps
// at the start's steps): in 9 and 10 of 12 starts (two sets) the page's
// components were not compiled yet when the desktop thread came to make
// the page, and it then waited 2.5 to 4.5 ms for the loader thread, the longest path on
// eight cores. That thread stood some 2.7 ms a start (median) for the
// desktop thread's service: while the application object is made and
// initialised, and up to 1 ms at each look of the waits for the
// calculator's first request and for the fonts, which slept 1 ms between
// looks (the calculator's request waited as long). Looking every 0.1 ms,
// medians of 20 starts: the loader done 27.0 ms after the launch instead
// of 27.9, the frame at 34.2 instead of 35.0; the desktop thread's
// instructions as before (46.04 M, then 46.06 M); the first frame's
// pixels the same in the three window modes. Sixty rounds of the two in
// turn, three times, on eight cores: the later build sooner in 38, 33 and
// 33 rounds, by 0.9, 0.4 and 0.4 ms (medians of the rounds' differences);
// forty on two, sooner in 22, by 1.5 ms. This benchmark,
// the two builds in turn, three runs each, load 8 to 9: on eight cores
// ratio 1.34, 1.23, 1.36 before, 1.37, 1.24, 1.21 after (round_ratio
// 1.31, 1.25, 1.34, then 1.32, 1.19, 1.22; program_ms 35.8, 35.0, 35.8,
// then 36.2, 34.2, 33.0); on two cores ratio 1.42, 1.29, 1.36 before,
// 1.35, 1.35, 1.57 after (round_ratio 1.34, 1.26, 1.40, then 1.35, 1.34,
// 1.60, the last at load 12). The gain is smaller than the runs' spread;
// the goal of 1.2 on eight cores was met by neither build at this load
// (met by the earlier build, 1.20, in a run at load 6).
// Tried and left out: the font configuration read on the font thread from
// the top of main, beside the making of the application object: that then
// took 6.6 ms instead of 2.6 (medians of 15 starts) and the frame came no
// sooner (ratio 1.45 and 1.32 against 1.13 and 1.19, two runs each). On
// this machine a thread slows the one it runs beside: the configuration's
// read alone takes 5.5 to 9 ms, 9.5 to 16 beside a thread that only spins.
// The desktop thread's font engine made before the page, while the loader
// compiles it: the engine then waits for the font thread's shared data,
// under the font database's lock, and the frame came later (60 rounds,
// the median 1 ms later). A single start also varies by how long the
// desktop thread stands preempted: steps of 1 ms took 5 to 12 in some.
// Timed step by step again (stamps at the start's steps, each with the
// thread's processor time and its wait for a core from the scheduler's
// account), medians of 15 starts on eight cores at load 8 to 11: from
// main to the frame the desktop thread ran 17.4 ms, waited 4.7 for a core
// and stood 2.9, most of that inside the page's creation, waiting for
// the loader thread, which had not compiled the window mode's page by
// then in 9 of 15 starts (neither page in 6 of them). There the desktop
// thread now makes its own engine of the default font first (the page's
// bars ask for its height first; the engine's shaping tables and its
// face's hinting set-up come with one shaped text), when the pages are
// still loading and the font thread is done: 3.9 M instructions that the
// page's creation then does not do (12.8 M, then 8.9 M; the desktop
// thread's 45.9 M to the frame as before); the first frame's pixels the
// same in the three window modes. Before main, the loader's lookups of
// the symbols the libraries use took 17.9 M instructions, most of them
// the C++ runtime's, Qt Core's and Qt Gui's, which the linker named last
// of the program's libraries: named first, 16.6 M (Qt's alone first, 17.0
// M; the C library before them too, 16.4 M, but the linker's -lc does not
// put it there). The program's own relocations are few (2,329 symbols'
// addresses, 859 calls bound at their first use, 62 other): the rest are
// the Qt libraries' own, as the yardstick's (13.8 M), so fewer exported
// symbols of the program, binding at load or section collection would
// change little; the pages' QML is compiled ahead already. From the launch
// to main the desktop thread's processor time is about the same in both
// programs (11.6 ms the yardstick's, 12.0 the program's, medians of ten).
// This benchmark, the build before and the one after (the font's engine
// alone in the first set, with the libraries' order too in the others) in
// turn, on a machine shared with other work: on eight cores ratio 1.26,
// 1.36, 1.36 before, 1.19, 1.19, 1.35 after (load 35 to 44); 1.39, 1.31,
// 1.41, then 1.30, 1.13, 1.36 (load 24 to 36); 1.28, 1.32, then 1.19, 1.28
// (load 5 to 8): the median of the eight runs 1.34 before, 1.23 after
// (round_ratio 1.32, then 1.25; program_ms at load 5 to 8 35.3 and 36.5,
// then 32.4 and 36.0, the yardstick's 27.3 to 28.1). On two cores 1.33,
// 1.51, 1.39, 1.44, 1.52, 1.30 before, 1.26, 1.36, 1.46, 1.32, 1.50, 1.37,
// 1.47, 1.55 after: medians 1.42 and 1.42, the spread of one build's runs
// (0.2 to 0.3) far larger than any change, as the processor time to the
// frame stays (program_cpu_ms 40, the yardstick's 20). Two runs on two
// cores at load 44 (the build before) stopped at once, a program having
// shown no frame; the same build's launches by hand, and its later runs,
// showed theirs.
// Counted per thread to the first frame again (callgrind, a dump of all
// threads at the frame's log line): the desktop thread 44.7 M, the font
// thread 42.1 M, the engine's loader thread 20.6 M, the calculator 6.8 M.
// The pages' own components take no compile: each is loaded from its unit
// compiled into the program (none of them is written to the QML disk
// cache; the nine files a fresh home's cache holds a few seconds after
// the start are the controls library's own, compiled after the first
// frame for the tool windows). Of the loader's share, the imports are
// 12.8 M (most of it the Qt Quick module's set-up, which the yardstick
// pays too), the loading of the components 7.8 M.
// Beside the instructions, the system's share: the program takes about
// 2,990 page faults to the frame against the yardstick's 1,590 (its
// desktop thread's large blocks 630 against 250, its heap 430 against
// 210, the program's own writable data 190, the relocation of its
// pointer tables), and before the frame the two threads with heaps of
// their own grew them a page at a time, a system call each (the font
// thread about 110, the loader 150 to 310); the desktop thread read some
// eighty settings keys, each with a settings object that looked the file
// and its folders up again (the program's 272 file looks to the frame
// against the yardstick's 44). Each helper thread's heap is now grown at
// once and given back (16 and 19 such calls left), and while the start
// holds its settings writes one reader per file serves the reads (1.59 M
// instructions, then 0.76 M; the desktop thread's 44.7 M, then 43.7 M;
// 154 file looks). The processor time of all threads to the frame (the
// scheduler's account, medians of ten starts, three sets in turn, load
// 40): 32.9, 33.1, 34.4 ms before, 31.3, 33.0, 32.8 after; at load 5 on
// two cores the sets' spread (35 to 37.3 ms) hid the change. The first
// frame's pixels are the same in the three window modes (the window's
// image as the screen shows it, two starts of each build). This
// benchmark, the two builds in turn, load 5 to 47: on two cores, eight
// runs each, ratio 1.34, 1.31, 1.36, 1.39, 1.26, 1.46, 1.57, 1.35 before
// (median 1.36), 1.39, 1.30, 1.23, 1.24, 1.29, 1.49, 1.21, 1.42 after
// (median 1.29; round_ratio medians 1.36, then 1.31); on eight, ten runs
// each, 1.22 to 1.45 before (median 1.28; the last four, at load 8 to
// 11, 1.29, 1.27, 1.23, 1.42), 1.18 to 1.43 after (median 1.26; the last
// four 1.23, 1.18, 1.24, 1.20); round_ratio medians 1.24 and 1.25. The
// runs' spread is again larger than the change.
// Left, for the two-core goal: the processor time to the frame is still
// above the yardstick's (program_cpu_ms 30 to 40 against 20): the
// relocation of the libraries (15.5 M on the desktop thread), the page's
// creation (12.8 M, of it 2.6 M building the meta-objects of 18 page
// types and 2.8 M laying out and shaping its texts), the glyphs of the
// first texts (97 loaded with hinting, 3.4 M), the loader's components
// (7.8 M), the calculator's first screen (6.8 M) and the page faults
// above; the font configuration (28 M) both pay.
// Timed step by step again (stamps with each thread's processor time and
// page faults, fifteen starts on eight cores, load 20 to 46), the desktop
// thread's own processor time from main to the frame is about 17.7 ms:
// the application object 3.0 (Qt's platform set-up, as the yardstick's),
// the engine and the rest of the start up to the application object 3.1
// (380 page faults; the LCD's and keypad's first images, filled white,
// are 230 pages of them, which the calculator's first screen would touch
// anyway), the application object and its set-up 1.3, a first start's
// new document 1.2 (270 faults), the page's creation 5.3 (225 faults) and
// the loop to the frame 2.5 (two frames, 1.5 and 0.5). On eight cores the
// longest path is the engine's loader thread: done 3 to 5 ms after the
// shipped fonts (medians of 15 starts, load 20 to 40), it was first
// served a module's set-up 12 to 17 ms after the start began it, and at
// load 42 it ran 6.3 ms of its 20 and waited 3.5 for a core. The calculator's
// first screen is done well before the page is made (its thread 1 ms of
// processor time to it): it is on no path to the frame. Starts at load 40
// and more show gaps of 5 to 6 ms without processor time on the desktop
// thread in a quarter of them: it stood preempted (14 ms a start waiting
// for a core at that load), not at a timer.
// Tried and left out: handing the calculator's first screen, queued
// behind the page's first frame, to the page before that frame (the
// resizable page draws a frame without the screen, then one with it):
// the fixed and landscape pages' first frames came out the same, but the
// resizable page hides its screen view when the window's first geometry
// reports its size, after the hand-over, so the frame then counted showed
// no screen. Waiting for the font thread (serving the loader) so that the
// desktop thread's engine of the default font is always made while the
// pages load: the loader was done first in most starts (the engine made
// beforehand in 17 of 30 starts instead of 16). Large blocks from the heap
// at the start (glibc's mmap threshold 16 MB, trim threshold 64 MB): 3,027
// page faults to the frame instead of 3,044, the blocks are touched once.
// The calculator thread's 6.6 M instructions to its first screen (counted
// with callgrind): a first start's language box 2.4 M (the resizable
// keypad it makes 1.8 M), the frame's images 3.6 M, of which one copy of
// the LCD's image (675 KB, copied on write: it was shared when drawn)
// 0.68 M; that copy is what the rows' detaches in the profile stand for,
// so taking the rows from one detach saves only 0.06 M.
// The libraries' relocation (LD_DEBUG=statistics) is mostly Qt's: 10,697
// symbol relocations before main against the yardstick's 10,177 (the
// program's own entries 2,404, and 875 calls bound at first use), 2.5 to
// 3.5 M cycles in the loader against 1.8 to 3.4 M.
// This benchmark on the build of these notes, load 37 to 44: on eight
// cores ratio 1.28, 1.35, 1.31 (round_ratio 1.30, 1.36, 1.26; program_ms
// 50.4, 49.4, 50.4, the yardstick's 39.4, 36.5, 38.3); on two 1.37, 1.28,
// 1.30 (round_ratio 1.35, 1.35, 1.44; program_ms 51.1, 48.4, 48.7, the
// yardstick's 37.3, 37.7, 37.5); program_cpu_ms 30 to 40 against 20.
// The loader thread's share, counted again (callgrind, the threads apart,
// a dump at the frame's log line): the yardstick's loader takes 13.4 M
// instructions to its frame, the program's 20.6 M. The engine looks a type
// name up in a file's imports from the last named to the first, and the
// pages named their folder imports ("StatusBar", "ToolBar", "mainPage",
// "../parts") after the Qt Quick modules: each Qt Quick type a page used
// was first looked for as a file in each such folder (as Name.qml and
// Name.ui.qml), a resource look-up each, 68 of them (0.55 M). With the
// folders named first, 10. The engine's file selector looked each address's
// folders up for "+name" variants (44 looks: 0.54 M of the loader's, 0.19 M
// of the desktop thread's); the pages have none, and the interceptor the
// start installs now passes the addresses on unchanged instead. The main
// page chose the window mode's page by three states, each with its property
// changes, compiled and made at every start; a function picks the file now
// (0.1 M of the loader's). To the first frame, two counts of each build:
// the loader thread 20.63 and 20.63 M before, 19.57 and 19.55 M after; the
// desktop thread 43.85 and 44.04 M, then 43.52 and 43.64 M; the calculator
// 6.72 M. The first frame's pixels are the same in the three window modes
// (the window's image on a virtual X display at the frame's log line, two
// starts of each build). What is left of the loader's 6.2 M above the
// yardstick's is the pages' own load: each page file's compiled unit still
// has its types compiled at load (the unit read back and its string table
// built again, about 1.2 M), the property caches of the Qt Quick types the
// pages use beyond the yardstick's window and text (about 0.6 M), and the
// search of the import paths for a folder of the screen module, which is
// registered in the program and has none (the qmldir search 0.49 M against
// the yardstick's 0.24 M).
// This benchmark, the build before and the one after in turn, on a busy
// machine (load 34 to 49): on eight cores, three runs each, ratio 1.18,
// 1.26, 1.23 before, 1.18, 1.15, 1.12 after (medians 1.23 and 1.15;
// round_ratio 1.20, 1.18, 1.18, then 1.22, 1.21, 1.12; program_ms 45.2,
// 50.2, 52.0, then 43.7, 48.1, 46.0, the yardstick's 37.0 to 42.3); on
// two, six runs each, ratio 1.21, 1.27, 1.31, 1.36, 1.36, 1.30 before,
// 1.38, 1.33, 1.37, 1.34, 1.27, 1.26 after (medians 1.30 and 1.34;
// round_ratio medians 1.29 and 1.27). The runs' spread is again larger
// than the change; the instructions above are what it is.
// While the start holds its settings writes, each file's path is now kept
// beside its reader: every key read had asked for the user's configuration
// folder again, with a look at the folder (some eighty times to the first
// frame). Counted per thread to the frame (callgrind, every thread dumped
// at a breakpoint on the frame's log line, two starts of each build): the
// desktop thread 43.52 and 43.61 M before, 43.13 and 43.20 M after; the
// loader 19.53 to 19.56 M and the font thread 42.1 M in both. System calls
// to the frame (two starts each) about 3,850, then 3,670; looks at files
// 890, then 760. The first frame's pixels are the same in the three window
// modes. Looked at and left: the pages' units are the build's own (the
// loader takes each from the program), but this Qt's ahead-of-time
// compiler leaves each QML unit's types to be compiled at load: the engine
// reads the unit back into a document (0.64 M), builds its string table
// again (0.53 M) and writes a new unit (0.14 M); only a unit the engine
// compiled itself skips that. The screen module, protected from further
// registrations, is still searched for a qmldir: this Qt's loader does not
// ask for protected modules first (the loader's count did not move).
// This benchmark, the build before and the one after in turn, five runs
// each: on eight cores, load 25 to 36, ratio 1.27, 1.21, 1.19, 1.13, 1.27
// before (median 1.21), 1.17, 1.35, 1.30, 1.16, 1.32 after (1.30;
// round_ratio medians 1.23 and 1.29); on two, load 10 to 36, 1.30, 1.33,
// 1.45, 1.32, 1.41 (1.33), then 1.22, 1.38, 1.45, 1.26, 1.32 (1.32;
// round_ratio 1.39 and 1.29); program_cpu_ms 30 against 20 in every run.
// The cut, about 0.1 ms of processor time, is far below the runs' spread.
// A host text asked for alone is now translated alone (the update check's
// version and the first document's check each built the whole table of
// 200 texts for one), the reverse character table is filled at its first
// use (nothing to the frame converts text) and a held settings write is
// matched by its key before the path most of them share. Counted per
// thread to the frame (callgrind, the desktop thread dumped at the frame's
// log line): the desktop thread 43.22 M before, 42.80 and 42.81 M after
// the first, 42.65 and 42.66 M after the second, 42.52 and 42.52 M after
// the third; the first frame's pixels the same in the three window modes
// (two starts of each build). These counts include the update check's
// start (0.24 M), whose 1 s timer comes before the frame only under
// callgrind's slowdown, and the CAS state's initialiser zeroing 113 KB
// before main (0.11 M instructions, a few microseconds). Looked at and
// left: the page types' meta-objects (2.6 M) are the engine's, built for
// the pages' signal handlers on their windows and items and for lookups
// by id (the one C++ type the pages register costs 0.02 M); the glyphs are
// 67 loads for hinted advances while the texts are shaped and 30 to draw,
// each a glyph of its own (with FreeType's glyph cache on, 43.21 M); the
// application object's 2.2 M is Qt's platform set-up, as the yardstick's.
// The rounds are 63 (they were 21; the same measure and yardstick): runs
// of one build moved 0.1 to 0.2 apart. In one run of 63 rounds (load 7 to
// 9, ratio 1.21, round_ratio 1.23, program_ms 31.0, the yardstick's 25.6)
// its three blocks of 21 gave 1.23, 1.19 and 1.25; resampled, the ratio's
// spread (standard deviation) is 0.030 over 21 rounds, 0.019 over 63.
// The loader thread again (callgrind, every thread dumped at a breakpoint
// on the frame's log line, two starts of each build, the resizable page):
// the status bar's texts set the family and size of the desktop's default
// font by name, which a text has already; the grouped property had the
// loader build the whole font value type (0.3 M). The page's touch hold,
// its file drops and the screen's text drop, which the first frame does
// not show, come from files loaded with the late parts (by then at once
// after that frame); the pages that use nothing of the window module no
// longer import it. The loader 19.54 and 19.57 M before, 18.72 and 18.72 M
// after; the desktop thread 43.11 and 43.10 M, then 43.01 and 42.96 M; the
// font thread and the calculator as before. The first frame's pixels are
// the same in the three window modes. The fixed page (one start of each):
// the loader 22.30 M, then 21.44 M. Left: the fixed page still compiles
// its LCD window (an inline component) with the page though only a saved
// open LCD window shows it; the screen module's qmldir search (15 misses)
// would need the module found first in the import paths, which costs the
// other modules' searches a miss at each version level.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <filesystem>
#include <vector>

namespace {

QString programPath(const char* name) {
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    return QString::fromStdString((self.parent_path() / name).string());
}

// Settings that let the program start without asking: a home folder that
// exists, so no home-folder dialog opens.
void prepareHome(const QString& home) {
    const QString settings = home + "/config/KORAX/Quandrel Manager for Quandrel II/Settings";
    QDir().mkpath(settings);
    QDir().mkpath(home + "/documents");
    QFile ini(settings + "/Settings2.ini");
    if (ini.open(QIODevice::WriteOnly))
        ini.write(QString("[App]\nHomeFolder=%1/documents\n").arg(home).toUtf8());
}

struct Launch {
    bool shown = false;
    double seconds = 0;
    double cpuMs = 0;
    double residentMb = 0;
    // Processor time per second while it sat idle (idleMs), ms.
    double idleCpuMsPerSecond = 0;
};

// The processor time a running process has used, all its threads, ms (0
// when unknown): less disturbed than the clock by other work on the machine.
double cpuMs(qint64 pid) {
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The fields after the command's name, which ends in the last ')'.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    const long ticks = sysconf(_SC_CLK_TCK);
    return ticks > 0 ? (fields[11].toDouble() + fields[12].toDouble()) * 1000.0 / ticks : 0;
}

// The same to the nanosecond, from the scheduler's account of each thread
// (the ticks above count 10 ms each: a tenth of the idle goal over 10 s);
// a thread that ends meanwhile drops out of the sum.
double schedulerCpuMs(qint64 pid) {
    double ns = 0;
    for (const QString& task : QDir(QString("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QString("/proc/%1/task/%2/schedstat").arg(pid).arg(task));
        if (stat.open(QIODevice::ReadOnly))
            ns += stat.readAll().split(' ').value(0).toDouble();
    }
    return ns / 1e6;
}

// The resident set of a running process, MB (0 when unknown).
double residentMb(qint64 pid) {
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Where a launch shows its window, and what is done there once the first
// frame is shown (before the settling): by default offscreen, nothing.
struct LaunchPlace {
    QString display;
    std::function<void()> drive;
    QStringList arguments = {};
};

// Starts program in a fresh home and times it to its first-frame line;
// with settleMs, reads its resident set that long after the frame; with
// idleMs, then measures the processor time it takes over that long with
// nothing to do.
Launch launchOnce(const QString& program, int settleMs, int idleMs = 0, const LaunchPlace& place = {}) {
    Launch launch;
    {
        QTemporaryDir home;
        prepareHome(home.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        env.insert("XDG_DATA_HOME", home.path() + "/data");
        env.insert("TMPDIR", home.path());
        if (place.display.isEmpty()) {
            // Offscreen unless a platform is asked for (QD_BENCH_QPA=xcb
            // starts both programs on the X display DISPLAY names, where the
            // window system's own work counts too).
            const QString platform = env.value("QD_BENCH_QPA");
            env.insert("QT_QPA_PLATFORM", platform.isEmpty() ? QString("offscreen") : platform);
        } else {
            env.insert("QT_QPA_PLATFORM", "xcb");
            env.insert("DISPLAY", place.display);
            env.insert("XDG_RUNTIME_DIR", home.path());
        }
        env.insert("QT_LOGGING_RULES", "quandrel.startup=true");

        QProcess process;
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer clock;
        clock.start();
        process.start(program, place.arguments);
        QByteArray output;
        while (!launch.shown && process.waitForReadyRead(30000)) {
            output += process.readAll();
            launch.shown = output.contains("first screen frame shown");
        }
        launch.seconds = clock.nsecsElapsed() / 1e9;
        if (launch.shown)
            launch.cpuMs = cpuMs(process.processId());
        if (launch.shown && place.drive)
            place.drive();
        if (launch.shown && settleMs > 0) {
            process.waitForFinished(settleMs);
            launch.residentMb = residentMb(process.processId());
        }
        if (launch.shown && idleMs > 0) {
            const double before = schedulerCpuMs(process.processId());
            process.waitForFinished(idleMs);
            launch.idleCpuMsPerSecond = (schedulerCpuMs(process.processId()) - before) * 1000.0 / idleMs;
        }
        // Asked to stop as a session would, the program removes its
        // single-instance segment; a killed one would leave it behind for a
        // later start to find and hand over to.
        process.terminate();
        if (!process.waitForFinished(15000)) {
            process.kill();
            process.waitForFinished();
        }
    }
    return launch;
}

void launchToFirstFrame(benchmark::State& state, const char* name) {
    const QString program = programPath(name);
    if (!QFile::exists(program)) {
        state.SkipWithError("the program is not built beside the benchmark");
        return;
    }
    for (auto _ : state) {
        const Launch launch = launchOnce(program, 0);
        if (!launch.shown) {
            state.SkipWithError("the program showed no screen frame");
            return;
        }
        state.SetIterationTime(launch.seconds);
    }
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

constexpr double kTimeGoal = 1.3;
constexpr double kMemoryGoalMb = 60;
constexpr int kRounds = 63;
constexpr int kSettleMs = 1500;

void BM_LaunchAgainstMinimalWindow(benchmark::State& state) {
    const QString program = programPath("quandrel");
    const QString yardstick = programPath("minimal_quick_window");
    if (!QFile::exists(program) || !QFile::exists(yardstick)) {
        state.SkipWithError("the programs are not built beside the benchmark");
        return;
    }
    std::vector<double> ours, minimal, oursCpu, minimalCpu, oursMb, minimalMb, roundRatios;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            const Launch a = launchOnce(yardstick, kSettleMs);
            const Launch b = launchOnce(program, kSettleMs);
            if (!a.shown || !b.shown) {
                state.SkipWithError("a program showed no screen frame");
                return;
            }
            roundRatios.push_back(b.seconds / a.seconds);
            minimal.push_back(a.seconds * 1e3);
            ours.push_back(b.seconds * 1e3);
            minimalCpu.push_back(a.cpuMs);
            oursCpu.push_back(b.cpuMs);
            minimalMb.push_back(a.residentMb);
            oursMb.push_back(b.residentMb);
        }
    }
    const double m = median(minimal), o = median(ours);
    state.counters["minimal_ms"] = m;
    state.counters["program_ms"] = o;
    state.counters["ratio"] = m > 0 ? o / m : 0;
    state.counters["round_ratio"] = median(roundRatios);
    state.counters["minimal_cpu_ms"] = median(minimalCpu);
    state.counters["program_cpu_ms"] = median(oursCpu);
    state.counters["cpu_ratio"] = median(minimalCpu) > 0 ? median(oursCpu) / median(minimalCpu) : 0;
    state.counters["minimal_rss_mb"] = median(minimalMb);
    state.counters["program_rss_mb"] = median(oursMb);
    state.counters["rss_ratio"] = median(minimalMb) > 0 ? median(oursMb) / median(minimalMb) : 0;
    state.counters["within_goal"] = m > 0 && o / m <= kTimeGoal && median(oursMb) <= kMemoryGoalMb ? 1 : 0;
}

void BM_LaunchToFirstScreenFrame(benchmark::State& state) { launchToFirstFrame(state, "quandrel"); }

// The yardstick: the goal is a median within 1.3 times its median.
void BM_MinimalQuickWindowToFirstFrame(benchmark::State& state) {
    launchToFirstFrame(state, "minimal_quick_window");
}

double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// Work while idle: the processor time each takes per second over 10 s with
// nothing happening, a few seconds after its first frame (the program on
// its start-up questions in the launcher), the two started in turn. Goal:
// under 1 ms a second. The release program on a virtual X display,
// answered, over 30 s: 14.7 ms a second on the launcher while its clocks
// ticked whether or not anything waited for them (about 18 wake-ups a
// second, each handing a frame to the window), 0.3 once they rest; in
// Main with its caret blinking, 17-20 before and 8 after (the blink wakes
// it twice a second, each time a frame); 6 once a blink copies only the
// rectangle it changed and the window reloads the LCD's image alone, not
// the keypad's (the rest is the window's own repaint of the new image).
constexpr int kIdleMs = 10000;
constexpr int kIdleRounds = 3;
constexpr double kIdleGoalMsPerSecond = 1;

// The yardstick and the program started in turn, kIdleRounds times, each
// where its place says; the medians of their idle processor time.
void idleAgainstMinimalWindow(benchmark::State& state, const LaunchPlace& yardstickPlace,
                              const LaunchPlace& programPlace, const std::function<bool()>& reached) {
    const QString program = programPath("quandrel");
    const QString yardstick = programPath("minimal_quick_window");
    std::vector<double> ours, minimal;
    for (auto _ : state) {
        for (int round = 0; round < kIdleRounds; ++round) {
            const Launch a = launchOnce(yardstick, 3000, kIdleMs, yardstickPlace);
            const Launch b = launchOnce(program, 3000, kIdleMs, programPlace);
            if (!a.shown || !b.shown || !reached()) {
                state.SkipWithError("a program showed no screen frame, or did not reach the screen measured");
                return;
            }
            minimal.push_back(a.idleCpuMsPerSecond);
            ours.push_back(b.idleCpuMsPerSecond);
        }
    }
    state.counters["minimal_idle_ms_per_s"] = median(minimal);
    state.counters["program_idle_ms_per_s"] = median(ours);
    state.counters["within_goal"] = median(ours) < kIdleGoalMsPerSecond ? 1 : 0;
    if (!yardstickPlace.arguments.contains("--caret"))
        return;
    // Beside a caret that blinks the program may wake for it, as the
    // yardstick does: what it takes beyond that is held to the goal.
    state.counters["caret_ratio"] = median(minimal) > 0 ? median(ours) / median(minimal) : 0;
    state.counters["beyond_caret_ms_per_s"] = median(ours) - median(minimal);
    state.counters["within_goal"] = median(ours) - median(minimal) < kIdleGoalMsPerSecond ? 1 : 0;
}

bool programsBuilt(benchmark::State& state) {
    if (QFile::exists(programPath("quandrel")) && QFile::exists(programPath("minimal_quick_window")))
        return true;
    state.SkipWithError("the programs are not built beside the benchmark");
    return false;
}

void BM_IdleAgainstMinimalWindow(benchmark::State& state) {
    if (programsBuilt(state))
        idleAgainstMinimalWindow(state, {}, {}, [] { return true; });
}

// A virtual X display of its own for the benchmark (Xvfb), stopped when
// it goes; no display when Xvfb is not installed or does not start.
class VirtualDisplay {
public:
    VirtualDisplay() {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty()) return;
        for (int n = 90; n < 100 && name.isEmpty(); ++n) {
            if (QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n)) || QFile::exists(QString("/tmp/.X%1-lock").arg(n)))
                continue;
            server.start(xvfb, {QString(":%1").arg(n), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
            if (!server.waitForStarted(5000)) return;
            for (int wait = 0; wait < 50 && !server.waitForFinished(100); ++wait) {
                if (QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n))) {
                    name = QString(":%1").arg(n);
                    break;
                }
            }
            if (name.isEmpty() && server.state() == QProcess::Running) {
                server.terminate();
                server.waitForFinished(3000);
            }
        }
    }
    ~VirtualDisplay() {
        if (server.state() == QProcess::NotRunning) return;
        server.terminate();
        if (!server.waitForFinished(5000)) server.kill();
        server.waitForFinished();
    }
    QString name;

private:
    QProcess server;
};

// Runs xdotool on display with the arguments; false when it fails.
bool xdotool(const QString& display, const QStringList& arguments) {
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    tool.setProcessEnvironment(env);
    tool.start("xdotool", arguments);
    return tool.waitForFinished(10000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// A virtual display for a benchmark that drives the program with xdotool;
// none (the benchmark skipped, saying why) without the programs, xdotool
// or Xvfb.
std::unique_ptr<VirtualDisplay> displayToDrive(benchmark::State& state) {
    if (!programsBuilt(state))
        return nullptr;
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) {
        state.SkipWithError("xdotool is not installed");
        return nullptr;
    }
    auto display = std::make_unique<VirtualDisplay>();
    if (display->name.isEmpty()) {
        state.SkipWithError("no virtual X display (Xvfb) could be started");
        return nullptr;
    }
    return display;
}

// The program's first-start questions answered with Return, a moment after
// its first frame.
void answerStartQuestions(const QString& display) {
    QThread::msleep(1500);
    // With no window manager the window has the focus only when given it.
    xdotool(display, {"search", "--name", "\\.vqd$", "windowfocus"});
    for (int question = 0; question < 6; ++question) {
        xdotool(display, {"key", "Return"});
        QThread::msleep(1000);
    }
}

// Work while idle in Main, its caret blinking: the program on a virtual X
// display of its own (the blink's repaint reaches a real X server), its
// first-start questions answered with Return, then Main opened by a click
// on its icon; the processor time per second over 10 s, a few seconds
// later, against the minimal window blinking a caret at the same rate on
// the same display, the two started in turn. Goal: under 1 ms a second
// beyond the yardstick's (a blink is an animation: the program may wake
// for it as any window must). Needs Xvfb and xdotool (skipped
// without them). The release program, medians of three rounds: 3.56 ms a
// second while the window repainted the whole screen, scaled, at each
// blink; 3.22 once a blink repaints only the parts of the window it
// changed (the minimal window 0). Two programs side by side, 30 s each,
// twice: at zoom 1 5.4 and 4.8 before, 5.5 and 4.4 after; at zoom 2 5.2
// and 5.5 before, 3.2 and 3.7 after. What is left is the cost of a frame
// itself (the wake-ups, the page's script, the comparison of the new
// picture with the last, the window's round trip to the X server before
// it paints), not of its pixels. Later, on a machine busy with other
// work (load average about 20), the two builds side by side: 7.44 before,
// 6.63 once a new picture is compared with the last only where the
// calculator drew (the instructions of a blink, counted over 40 blinks
// in Main: 324,000 before, 185,000 after, the comparison's own 139,000
// down to 6,000); the rest is the wake-ups and the scene's repaint, slow
// on caches the other work keeps cold. A blink then woke the desktop
// thread four times (the clock, the frame, the platform's 5 ms update
// delay, the reply to the round trip before painting over the part last
// sent in shared memory) and the X event thread once. Once a refresh
// repaints at once and the pixels go in the connection's stream, two
// wake-ups are left (the clock, the frame) and the X event thread sleeps:
// per-thread figures over 30 s, the two builds side by side three times on
// a busy machine, the desktop thread 2.01, 2.54, 2.14 ms a second (7.7
// wake-ups) before, 1.61, 2.08, 1.77 (3.2) after; the X event thread about
// 0.1 before, 0 after; the whole program 2.47, 3.09, 2.65 before, 1.90,
// 2.46, 2.09 after. Typing and remapping the window cost the same with
// and without shared memory (side by side, twice each). Against the
// blinking yardstick (1.64-1.84 ms a second), twice: 2.21 and 2.04, 0.37
// and 0.39 beyond it.
void BM_MainIdleAgainstMinimalWindow(benchmark::State& state) {
    std::unique_ptr<VirtualDisplay> shown = displayToDrive(state);
    if (!shown)
        return;
    const VirtualDisplay& display = *shown;
    bool inMain = true;
    const LaunchPlace toMain{display.name, [&] {
                                 answerStartQuestions(display.name);
                                 // Main's icon, the launcher's first, below
                                 // the page's tool bar.
                                 inMain = xdotool(display.name, {"mousemove", "30", "104", "click", "1"}) && inMain;
                             }};
    // The yardstick blinks a caret at the same rate: a blink's wake-ups
    // and repaint cost a minimal window, on this machine, about 1.8 ms a
    // second (its desktop thread woken about 6 times a second, the X event
    // thread twice), more than the goal for a window with nothing to do.
    idleAgainstMinimalWindow(state, {display.name, {}, {"--caret"}}, toMain, [&] { return inMain; });
}

// Graph&Table driven to its graph: the first-start questions answered, the
// keypad's and the menu's windows moved off the page (with no window
// manager they open over it), Graph&Table opened by a click on its icon,
// y1 = x^2 typed and drawn with the Draw button; with caret, then a click
// on y1 brings the editor forward with its caret blinking beside the graph.
// False when a step could not be taken.
bool driveToGraph(const QString& d, bool caret) {
    answerStartQuestions(d);
    for (const char* name : {"^Keyboard$", "^Quandrel Manager$"})
        xdotool(d, {"search", "--name", name, "windowmove", "700", "0"});
    xdotool(d, {"search", "--name", "\\.vqd$", "windowmove", "0", "0"});
    xdotool(d, {"search", "--name", "\\.vqd$", "windowfocus"});
    // Graph&Table's icon, right in the launcher's second row.
    bool drawn = xdotool(d, {"mousemove", "190", "255", "click", "1"});
    QThread::msleep(2000);
    drawn = xdotool(d, {"type", "--delay", "100", "x^2"}) && drawn;
    drawn = xdotool(d, {"key", "Return"}) && drawn;
    QThread::msleep(1000);
    // Draw, first on the editor's tool bar.
    drawn = xdotool(d, {"mousemove", "20", "70", "click", "1"}) && drawn;
    if (caret) {
        QThread::msleep(1000);
        // y1's expression, right of its name.
        drawn = xdotool(d, {"mousemove", "150", "137", "click", "1"}) && drawn;
    }
    return drawn;
}

// Graph&Table driven to its graph on a display of its own, against the
// minimal window on the same display, blinking a caret with caret.
void graphTableAgainstMinimalWindow(benchmark::State& state, bool caret) {
    std::unique_ptr<VirtualDisplay> shown = displayToDrive(state);
    if (!shown)
        return;
    const VirtualDisplay& display = *shown;
    bool drawn = true;
    const LaunchPlace toGraph{display.name, [&] { drawn = driveToGraph(display.name, caret); }};
    const QStringList yardstick = caret ? QStringList{"--caret"} : QStringList{};
    idleAgainstMinimalWindow(state, {display.name, {}, yardstick}, toGraph, [&] { return drawn; });
}

// Work while idle in Graph&Table with a graph shown: the program on a
// virtual X display of its own, driven to its graph (driveToGraph); the
// graph window then has the keys and no caret is shown. The processor
// time per second over 10 s, a few seconds later, against the minimal
// window on the same display (no caret), the two started in turn. Goal: under 1 ms a second. Needs Xvfb
// and xdotool (skipped without them). The release program, medians of
// three rounds: 5.3 ms a second while the editor's caret timer, running
// with no caret shown, woke the calculator twice a second (each wake
// handing a frame to the window); 0 once the timer runs only while a
// caret is shown (the minimal window 0 too).
void BM_GraphTableIdleAgainstMinimalWindow(benchmark::State& state) { graphTableAgainstMinimalWindow(state, false); }

// The same graph with the y= editor's caret blinking beside it, against
// the minimal window blinking a caret at the same rate: what a blink costs
// beyond the yardstick's, to set beside Main's
// (BM_MainIdleAgainstMinimalWindow, run in the same session). The release
// program on a busy machine (load average 9), the two benchmarks one after
// the other: Graph&Table 7.67 ms a second, 2.46 beyond the yardstick's
// 5.20; Main 7.43, 2.27 beyond 5.16. A blink here costs what it costs in
// Main: it changes only the caret's 2 x 25 pixels, and the calculator's
// thread takes about 0.8 ms a second in either (the desktop thread about
// 5, repainting the window for the new frame).
void BM_GraphTableCaretAgainstMinimalWindow(benchmark::State& state) { graphTableAgainstMinimalWindow(state, true); }

}  // namespace

BENCHMARK(BM_MinimalQuickWindowToFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ComputeStatistics("min", minimum);

BENCHMARK(BM_LaunchToFirstScreenFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ComputeStatistics("min", minimum);

BENCHMARK(BM_LaunchAgainstMinimalWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK(BM_IdleAgainstMinimalWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK(BM_MainIdleAgainstMinimalWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK(BM_GraphTableIdleAgainstMinimalWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK(BM_GraphTableCaretAgainstMinimalWindow)->Unit(benchmark::kMillisecond)->Iterations(1);
