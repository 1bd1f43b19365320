/* A Bison parser, made by GNU Bison 3.8.2.  */

/* Bison implementation for Yacc-like parsers in C

   Copyright (C) 1984, 1989-1990, 2000-2015, 2018-2021 Free Software Foundation,
   Inc.

   This program is free software: you can redistribute it and/or modify
   it under the terms of the GNU General Public License as published by
   the Free Software Foundation, either version 3 of the License, or
   (at your option) any later version.

   This program is distributed in the hope that it will be useful,
   but WITHOUT ANY WARRANTY; without even the implied warranty of
   MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the
   GNU General Public License for more details.

   You should have received a copy of the GNU General Public License
   along with this program.  If not, see <https://www.gnu.org/licenses/>.  */

/* As a special exception, you may create a larger work that contains
   part or all of the Bison parser skeleton and distribute that work
   under terms of your choice, so long as that work isn't itself a
   parser generator using the skeleton or a modified version thereof
   as a parser skeleton.  Alternatively, if you modify or redistribute
   the parser skeleton itself, you may (at your option) remove this
   special exception, which will cause the skeleton and the resulting
   Bison output files to be licensed under the GNU General Public
   License without this special exception.

   This special exception was added by the Free Software Foundation in
   version 2.2 of Bison.  */

/* C LALR(1) parser skeleton written by Richard Stallman, by
   simplifying the original so-called "semantic" parser.  */

/* DO NOT RELY ON FEATURES THAT ARE NOT DOCUMENTED in the manual,
   especially those whose name start with YY_ or yy_.  They are
   private implementation details that can be changed or removed.  */

/* All symbols defined below should begin with yy or YY, to avoid
   infringing on user name space.  This should be done even for local
   variables, as they might otherwise be expanded by user macros.
   There are some unavoidable exceptions within include files to
   define necessary library symbols; they are noted "INFRINGES ON
   USER NAME SPACE" below.  */

/* Identify Bison output, and Bison version.  */
#define YYBISON 30802

/* Bison version string.  */
#define YYBISON_VERSION "3.8.2"

/* Skeleton name.  */
#define YYSKELETON_NAME "yacc.c"

/* Pure parsers.  */
#define YYPURE 0

/* Push parsers.  */
#define YYPUSH 0

/* Pull parsers.  */
#define YYPULL 1

/* "%code top" blocks.  */

#include <algorithm>

#include "cas/kernel/CasHeap.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/FunctionCalls.h"
#include "cas/kernel/Lexer.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/ParseTree.h"
#include "cas/kernel/Parser.h"
#include "cas/kernel/ParserTags.h"

// The kernel's hook records the first syntax error; the message is not used.
#define yyerror(message) yyerror()
// Parser stacks start at 150 entries, double when full and live in the CAS
// heap, whose exhaustion is error 4.
#define YYINITDEPTH 150
#define YYMAXDEPTH 1000000
#define YYSTACK_USE_ALLOCA 0
#define YYMALLOC do_malloc
#define YYFREE do_free
#if defined __GNUC__
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#endif





# ifndef YY_CAST
#  ifdef __cplusplus
#   define YY_CAST(Type, Val) static_cast<Type> (Val)
#   define YY_REINTERPRET_CAST(Type, Val) reinterpret_cast<Type> (Val)
#  else
#   define YY_CAST(Type, Val) ((Type) (Val))
#   define YY_REINTERPRET_CAST(Type, Val) ((Type) (Val))
#  endif
# endif
# ifndef YY_NULLPTR
#  if defined __cplusplus
#   if 201103L <= __cplusplus
#    define YY_NULLPTR nullptr
#   else
#    define YY_NULLPTR 0
#   endif
#  else
#   define YY_NULLPTR ((void*)0)
#  endif
# endif

#include "cas/kernel/grammar/CasGrammar.h"
/* Symbol kind.  */
enum yysymbol_kind_t
{
  YYSYMBOL_YYEMPTY = -2,
  YYSYMBOL_YYEOF = 0,                      /* "end of file"  */
  YYSYMBOL_YYerror = 1,                    /* error  */
  YYSYMBOL_YYUNDEF = 2,                    /* "invalid token"  */
  YYSYMBOL_CONSTANT = 3,                   /* CONSTANT  */
  YYSYMBOL_STRING = 4,                     /* STRING  */
  YYSYMBOL_REAL = 5,                       /* REAL  */
  YYSYMBOL_INTEGER = 6,                    /* INTEGER  */
  YYSYMBOL_NAME = 7,                       /* NAME  */
  YYSYMBOL_CODE_NAME = 8,                  /* CODE_NAME  */
  YYSYMBOL_AND = 9,                        /* AND  */
  YYSYMBOL_OR = 10,                        /* OR  */
  YYSYMBOL_XOR = 11,                       /* XOR  */
  YYSYMBOL_NE = 12,                        /* NE  */
  YYSYMBOL_LE = 13,                        /* LE  */
  YYSYMBOL_GE = 14,                        /* GE  */
  YYSYMBOL_DEGREE = 15,                    /* DEGREE  */
  YYSYMBOL_RADIAN = 16,                    /* RADIAN  */
  YYSYMBOL_MARK_E00A = 17,                 /* MARK_E00A  */
  YYSYMBOL_PLUSMINUS = 18,                 /* PLUSMINUS  */
  YYSYMBOL_STORE = 19,                     /* STORE  */
  YYSYMBOL_AUTOCLOSE = 20,                 /* AUTOCLOSE  */
  YYSYMBOL_FACTORIAL = 21,                 /* FACTORIAL  */
  YYSYMBOL_PERCENT = 22,                   /* PERCENT  */
  YYSYMBOL_WITH = 23,                      /* WITH  */
  YYSYMBOL_PRIME = 24,                     /* PRIME  */
  YYSYMBOL_ANGLE = 25,                     /* ANGLE  */
  YYSYMBOL_26_ = 26,                       /* '='  */
  YYSYMBOL_27_ = 27,                       /* '<'  */
  YYSYMBOL_28_ = 28,                       /* '>'  */
  YYSYMBOL_29_ = 29,                       /* '+'  */
  YYSYMBOL_30_ = 30,                       /* '-'  */
  YYSYMBOL_31_ = 31,                       /* '*'  */
  YYSYMBOL_32_ = 32,                       /* '/'  */
  YYSYMBOL_PREFIX = 33,                    /* PREFIX  */
  YYSYMBOL_34_ = 34,                       /* '^'  */
  YYSYMBOL_35_ = 35,                       /* ';'  */
  YYSYMBOL_36_ = 36,                       /* ')'  */
  YYSYMBOL_37_ = 37,                       /* ']'  */
  YYSYMBOL_38_ = 38,                       /* '}'  */
  YYSYMBOL_39_ = 39,                       /* '\\'  */
  YYSYMBOL_40_ = 40,                       /* '#'  */
  YYSYMBOL_41_ = 41,                       /* '('  */
  YYSYMBOL_42_ = 42,                       /* '{'  */
  YYSYMBOL_43_ = 43,                       /* '['  */
  YYSYMBOL_44_ = 44,                       /* ','  */
  YYSYMBOL_YYACCEPT = 45,                  /* $accept  */
  YYSYMBOL_input = 46,                     /* input  */
  YYSYMBOL_rp = 47,                        /* rp  */
  YYSYMBOL_rb = 48,                        /* rb  */
  YYSYMBOL_rc = 49,                        /* rc  */
  YYSYMBOL_expr = 50,                      /* expr  */
  YYSYMBOL_args = 51                       /* args  */
};
typedef enum yysymbol_kind_t yysymbol_kind_t;



/* Unqualified %code blocks.  */

namespace {

CasNodeValue gr_value(alg_expr_node* node, int depth) {
    if (depth > CAS_MAX_TREE_DEPTH) do_error(7);
    return CasNodeValue{node, depth, nullptr};
}

// Nesting of a tree that did not come from the grammar (a stored value,
// already bounded by the flat-tree reader).
int gr_tree_depth(const alg_expr_node* n) {
    if (!n || alg_is_leaf(n)) return 1;
    int d = gr_tree_depth(n->first);
    for (const alg_link_node* c = n->rest; c; c = c->next) d = std::max(d, gr_tree_depth(c->operand));
    return d + 1;
}

CasNodeValue gr_measured(alg_expr_node* node) { return gr_value(node, gr_tree_depth(node)); }

// A node built over two values: grown in place when it is one of them,
// else a new level; extra counts what the constructor may put around an
// operand.
CasNodeValue gr_joined(alg_expr_node* node, const CasNodeValue& a, const CasNodeValue& b, int extra) {
    if (node == a.node) return gr_value(node, std::max(a.depth, b.depth + extra));
    if (node == b.node) return gr_value(node, std::max(b.depth, a.depth + extra));
    return gr_value(node, std::max(a.depth, b.depth) + extra);
}

CasNodeValue gr_unary(uint8_t tag, const CasNodeValue& a) {
    return gr_value(alg_create_unary(tag, a.node), a.depth + 1);
}

CasNodeValue gr_binary(uint8_t tag, const CasNodeValue& a, const CasNodeValue& b) {
    return gr_value(alg_create_binary(tag, a.node, b.node), std::max(a.depth, b.depth) + 1);
}

CasNodeValue gr_derivative(alg_expr_node* (*make)(alg_expr_node*), const CasNodeValue& a) {
    return gr_value(make(a.node), a.depth + 1);
}

CasNodeValue gr_derivative_call(alg_expr_node* (*make)(alg_expr_node*), const CasNodeValue& a,
                                const CasNodeValue& args) {
    alg_expr_node* d = make(a.node);
    return gr_value(alg_userfunction_from_diffexp(d, args.node), std::max(a.depth + 2, args.depth + 1));
}

// One more argument, appended at the list's kept last cell.
CasNodeValue gr_argument(const CasNodeValue& args, const CasNodeValue& a) {
    CasNodeValue r = gr_value(args.node, std::max(args.depth, a.depth + 1));
    r.last = alg_append_after(args.node, args.last, a.node);
    return r;
}

// Calls may put protect and unprotect nodes around their arguments.
constexpr int kGrCallLevels = 3;

CasNodeValue gr_call(alg_expr_node* node, const CasNodeValue* args) {
    return gr_value(node, (args ? args->depth : 1) + kGrCallLevels);
}

// r∠θ typed infix: the same call as ∠(r,θ).
CasNodeValue gr_polar(const CasNodeValue& r, const CasNodeValue& theta) {
    const CasNodeValue args = gr_value(alg_append(alg_create_unary(PT_TAG_ARGS, r.node), theta.node),
                                       std::max(r.depth, theta.depth) + 1);
    return gr_call(alg_function_from_name("\xEE\x0B", args.node), &args);
}

// ∠θ: the one-operand marker, as the call ∠(θ) builds it.
CasNodeValue gr_marker(const CasNodeValue& theta) {
    const CasNodeValue args = gr_value(alg_create_unary(PT_TAG_ARGS, theta.node), theta.depth + 1);
    return gr_call(alg_function_from_name("\xEE\x0B", args.node), &args);
}

// A later statement replaces an earlier one.
void gr_statement(alg_expr_node* node) {
    alg_delete(get_parser_value_raw());
    set_parser_value(node);
}

} // namespace


#ifdef short
# undef short
#endif

/* On compilers that do not define __PTRDIFF_MAX__ etc., make sure
   <limits.h> and (if available) <stdint.h> are included
   so that the code can choose integer types of a good width.  */

#ifndef __PTRDIFF_MAX__
# include <limits.h> /* INFRINGES ON USER NAME SPACE */
# if defined __STDC_VERSION__ && 199901 <= __STDC_VERSION__
#  include <stdint.h> /* INFRINGES ON USER NAME SPACE */
#  define YY_STDINT_H
# endif
#endif

/* Narrow types that promote to a signed type and that can represent a
   signed or unsigned integer of at least N bits.  In tables they can
   save space and decrease cache pressure.  Promoting to a signed type
   helps avoid bugs in integer arithmetic.  */

#ifdef __INT_LEAST8_MAX__
typedef __INT_LEAST8_TYPE__ yytype_int8;
#elif defined YY_STDINT_H
typedef int_least8_t yytype_int8;
#else
typedef signed char yytype_int8;
#endif

#ifdef __INT_LEAST16_MAX__
typedef __INT_LEAST16_TYPE__ yytype_int16;
#elif defined YY_STDINT_H
typedef int_least16_t yytype_int16;
#else
typedef short yytype_int16;
#endif

/* Work around bug in HP-UX 11.23, which defines these macros
   incorrectly for preprocessor constants.  This workaround can likely
   be removed in 2023, as HPE has promised support for HP-UX 11.23
   (aka HP-UX 11i v2) only through the end of 2022; see Table 2 of
   <https://h20195.www2.hpe.com/V2/getpdf.aspx/4AA4-7673ENW.pdf>.  */
#ifdef __hpux
# undef UINT_LEAST8_MAX
# undef UINT_LEAST16_MAX
# define UINT_LEAST8_MAX 255
# define UINT_LEAST16_MAX 65535
#endif

#if defined __UINT_LEAST8_MAX__ && __UINT_LEAST8_MAX__ <= __INT_MAX__
typedef __UINT_LEAST8_TYPE__ yytype_uint8;
#elif (!defined __UINT_LEAST8_MAX__ && defined YY_STDINT_H \
       && UINT_LEAST8_MAX <= INT_MAX)
typedef uint_least8_t yytype_uint8;
#elif !defined __UINT_LEAST8_MAX__ && UCHAR_MAX <= INT_MAX
typedef unsigned char yytype_uint8;
#else
typedef short yytype_uint8;
#endif

#if defined __UINT_LEAST16_MAX__ && __UINT_LEAST16_MAX__ <= __INT_MAX__
typedef __UINT_LEAST16_TYPE__ yytype_uint16;
#elif (!defined __UINT_LEAST16_MAX__ && defined YY_STDINT_H \
       && UINT_LEAST16_MAX <= INT_MAX)
typedef uint_least16_t yytype_uint16;
#elif !defined __UINT_LEAST16_MAX__ && USHRT_MAX <= INT_MAX
typedef unsigned short yytype_uint16;
#else
typedef int yytype_uint16;
#endif

#ifndef YYPTRDIFF_T
# if defined __PTRDIFF_TYPE__ && defined __PTRDIFF_MAX__
#  define YYPTRDIFF_T __PTRDIFF_TYPE__
#  define YYPTRDIFF_MAXIMUM __PTRDIFF_MAX__
# elif defined PTRDIFF_MAX
#  ifndef ptrdiff_t
#   include <stddef.h> /* INFRINGES ON USER NAME SPACE */
#  endif
#  define YYPTRDIFF_T ptrdiff_t
#  define YYPTRDIFF_MAXIMUM PTRDIFF_MAX
# else
#  define YYPTRDIFF_T long
#  define YYPTRDIFF_MAXIMUM LONG_MAX
# endif
#endif

#ifndef YYSIZE_T
# ifdef __SIZE_TYPE__
#  define YYSIZE_T __SIZE_TYPE__
# elif defined size_t
#  define YYSIZE_T size_t
# elif defined __STDC_VERSION__ && 199901 <= __STDC_VERSION__
#  include <stddef.h> /* INFRINGES ON USER NAME SPACE */
#  define YYSIZE_T size_t
# else
#  define YYSIZE_T unsigned
# endif
#endif

#define YYSIZE_MAXIMUM                                  \
  YY_CAST (YYPTRDIFF_T,                                 \
           (YYPTRDIFF_MAXIMUM < YY_CAST (YYSIZE_T, -1)  \
            ? YYPTRDIFF_MAXIMUM                         \
            : YY_CAST (YYSIZE_T, -1)))

#define YYSIZEOF(X) YY_CAST (YYPTRDIFF_T, sizeof (X))


/* Stored state numbers (used for stacks). */
typedef yytype_int8 yy_state_t;

/* State numbers in computations.  */
typedef int yy_state_fast_t;

#ifndef YY_
# if defined YYENABLE_NLS && YYENABLE_NLS
#  if ENABLE_NLS
#   include <libintl.h> /* INFRINGES ON USER NAME SPACE */
#   define YY_(Msgid) dgettext ("bison-runtime", Msgid)
#  endif
# endif
# ifndef YY_
#  define YY_(Msgid) Msgid
# endif
#endif


#ifndef YY_ATTRIBUTE_PURE
# if defined __GNUC__ && 2 < __GNUC__ + (96 <= __GNUC_MINOR__)
#  define YY_ATTRIBUTE_PURE __attribute__ ((__pure__))
# else
#  define YY_ATTRIBUTE_PURE
# endif
#endif

#ifndef YY_ATTRIBUTE_UNUSED
# if defined __GNUC__ && 2 < __GNUC__ + (7 <= __GNUC_MINOR__)
#  define YY_ATTRIBUTE_UNUSED __attribute__ ((__unused__))
# else
#  define YY_ATTRIBUTE_UNUSED
# endif
#endif

/* Suppress unused-variable warnings by "using" E.  */
#if ! defined lint || defined __GNUC__
# define YY_USE(E) ((void) (E))
#else
# define YY_USE(E) /* empty */
#endif

/* Suppress an incorrect diagnostic about yylval being uninitialized.  */
#if defined __GNUC__ && ! defined __ICC && 406 <= __GNUC__ * 100 + __GNUC_MINOR__
# if __GNUC__ * 100 + __GNUC_MINOR__ < 407
#  define YY_IGNORE_MAYBE_UNINITIALIZED_BEGIN                           \
    _Pragma ("GCC diagnostic push")                                     \
    _Pragma ("GCC diagnostic ignored \"-Wuninitialized\"")
# else
#  define YY_IGNORE_MAYBE_UNINITIALIZED_BEGIN                           \
    _Pragma ("GCC diagnostic push")                                     \
    _Pragma ("GCC diagnostic ignored \"-Wuninitialized\"")              \
    _Pragma ("GCC diagnostic ignored \"-Wmaybe-uninitialized\"")
# endif
# define YY_IGNORE_MAYBE_UNINITIALIZED_END      \
    _Pragma ("GCC diagnostic pop")
#else
# define YY_INITIAL_VALUE(Value) Value
#endif
#ifndef YY_IGNORE_MAYBE_UNINITIALIZED_BEGIN
# define YY_IGNORE_MAYBE_UNINITIALIZED_BEGIN
# define YY_IGNORE_MAYBE_UNINITIALIZED_END
#endif
#ifndef YY_INITIAL_VALUE
# define YY_INITIAL_VALUE(Value) /* Nothing. */
#endif

#if defined __cplusplus && defined __GNUC__ && ! defined __ICC && 6 <= __GNUC__
# define YY_IGNORE_USELESS_CAST_BEGIN                          \
    _Pragma ("GCC diagnostic push")                            \
    _Pragma ("GCC diagnostic ignored \"-Wuseless-cast\"")
# define YY_IGNORE_USELESS_CAST_END            \
    _Pragma ("GCC diagnostic pop")
#endif
#ifndef YY_IGNORE_USELESS_CAST_BEGIN
# define YY_IGNORE_USELESS_CAST_BEGIN
# define YY_IGNORE_USELESS_CAST_END
#endif


#define YY_ASSERT(E) ((void) (0 && (E)))

#if !defined yyoverflow

/* The parser invokes alloca or malloc; define the necessary symbols.  */

# ifdef YYSTACK_USE_ALLOCA
#  if YYSTACK_USE_ALLOCA
#   ifdef __GNUC__
#    define YYSTACK_ALLOC __builtin_alloca
#   elif defined __BUILTIN_VA_ARG_INCR
#    include <alloca.h> /* INFRINGES ON USER NAME SPACE */
#   elif defined _AIX
#    define YYSTACK_ALLOC __alloca
#   elif defined _MSC_VER
#    include <malloc.h> /* INFRINGES ON USER NAME SPACE */
#    define alloca _alloca
#   else
#    define YYSTACK_ALLOC alloca
#    if ! defined _ALLOCA_H && ! defined EXIT_SUCCESS
#     include <stdlib.h> /* INFRINGES ON USER NAME SPACE */
      /* Use EXIT_SUCCESS as a witness for stdlib.h.  */
#     ifndef EXIT_SUCCESS
#      define EXIT_SUCCESS 0
#     endif
#    endif
#   endif
#  endif
# endif

# ifdef YYSTACK_ALLOC
   /* Pacify GCC's 'empty if-body' warning.  */
#  define YYSTACK_FREE(Ptr) do { /* empty */; } while (0)
#  ifndef YYSTACK_ALLOC_MAXIMUM
    /* The OS might guarantee only one guard page at the bottom of the stack,
       and a page size can be as small as 4096 bytes.  So we cannot safely
       invoke alloca (N) if N exceeds 4096.  Use a slightly smaller number
       to allow for a few compiler-allocated temporary stack slots.  */
#   define YYSTACK_ALLOC_MAXIMUM 4032 /* reasonable circa 2006 */
#  endif
# else
#  define YYSTACK_ALLOC YYMALLOC
#  define YYSTACK_FREE YYFREE
#  ifndef YYSTACK_ALLOC_MAXIMUM
#   define YYSTACK_ALLOC_MAXIMUM YYSIZE_MAXIMUM
#  endif
#  if (defined __cplusplus && ! defined EXIT_SUCCESS \
       && ! ((defined YYMALLOC || defined malloc) \
             && (defined YYFREE || defined free)))
#   include <stdlib.h> /* INFRINGES ON USER NAME SPACE */
#   ifndef EXIT_SUCCESS
#    define EXIT_SUCCESS 0
#   endif
#  endif
#  ifndef YYMALLOC
#   define YYMALLOC malloc
#   if ! defined malloc && ! defined EXIT_SUCCESS
void *malloc (YYSIZE_T); /* INFRINGES ON USER NAME SPACE */
#   endif
#  endif
#  ifndef YYFREE
#   define YYFREE free
#   if ! defined free && ! defined EXIT_SUCCESS
void free (void *); /* INFRINGES ON USER NAME SPACE */
#   endif
#  endif
# endif
#endif /* !defined yyoverflow */

#if (! defined yyoverflow \
     && (! defined __cplusplus \
         || (defined YYSTYPE_IS_TRIVIAL && YYSTYPE_IS_TRIVIAL)))

/* A type that is properly aligned for any stack member.  */
union yyalloc
{
  yy_state_t yyss_alloc;
  YYSTYPE yyvs_alloc;
};

/* The size of the maximum gap between one aligned stack and the next.  */
# define YYSTACK_GAP_MAXIMUM (YYSIZEOF (union yyalloc) - 1)

/* The size of an array large to enough to hold all stacks, each with
   N elements.  */
# define YYSTACK_BYTES(N) \
     ((N) * (YYSIZEOF (yy_state_t) + YYSIZEOF (YYSTYPE)) \
      + YYSTACK_GAP_MAXIMUM)

# define YYCOPY_NEEDED 1

/* Relocate STACK from its old location to the new one.  The
   local variables YYSIZE and YYSTACKSIZE give the old and new number of
   elements in the stack, and YYPTR gives the new location of the
   stack.  Advance YYPTR to a properly aligned location for the next
   stack.  */
# define YYSTACK_RELOCATE(Stack_alloc, Stack)                           \
    do                                                                  \
      {                                                                 \
        YYPTRDIFF_T yynewbytes;                                         \
        YYCOPY (&yyptr->Stack_alloc, Stack, yysize);                    \
        Stack = &yyptr->Stack_alloc;                                    \
        yynewbytes = yystacksize * YYSIZEOF (*Stack) + YYSTACK_GAP_MAXIMUM; \
        yyptr += yynewbytes / YYSIZEOF (*yyptr);                        \
      }                                                                 \
    while (0)

#endif

#if defined YYCOPY_NEEDED && YYCOPY_NEEDED
/* Copy COUNT objects from SRC to DST.  The source and destination do
   not overlap.  */
# ifndef YYCOPY
#  if defined __GNUC__ && 1 < __GNUC__
#   define YYCOPY(Dst, Src, Count) \
      __builtin_memcpy (Dst, Src, YY_CAST (YYSIZE_T, (Count)) * sizeof (*(Src)))
#  else
#   define YYCOPY(Dst, Src, Count)              \
      do                                        \
        {                                       \
          YYPTRDIFF_T yyi;                      \
          for (yyi = 0; yyi < (Count); yyi++)   \
            (Dst)[yyi] = (Src)[yyi];            \
        }                                       \
      while (0)
#  endif
# endif
#endif /* !YYCOPY_NEEDED */

/* YYFINAL -- State number of the termination state.  */
#define YYFINAL  2
/* YYLAST -- Last index in YYTABLE.  */
#define YYLAST   434

/* YYNTOKENS -- Number of terminals.  */
#define YYNTOKENS  45
/* YYNNTS -- Number of nonterminals.  */
#define YYNNTS  7
/* YYNRULES -- Number of rules.  */
#define YYNRULES  65
/* YYNSTATES -- Number of states.  */
#define YYNSTATES  115

/* YYMAXUTOK -- Last valid token kind.  */
#define YYMAXUTOK   281


/* YYTRANSLATE(TOKEN-NUM) -- Symbol number corresponding to TOKEN-NUM
   as returned by yylex, with out-of-bounds checking.  */
#define YYTRANSLATE(YYX)                                \
  (0 <= (YYX) && (YYX) <= YYMAXUTOK                     \
   ? YY_CAST (yysymbol_kind_t, yytranslate[YYX])        \
   : YYSYMBOL_YYUNDEF)

/* YYTRANSLATE[TOKEN-NUM] -- Symbol number corresponding to TOKEN-NUM
   as returned by yylex.  */
static const yytype_int8 yytranslate[] =
{
       0,     2,     2,     2,     2,     2,     2,     2,     2,     2,
       2,     2,     2,     2,     2,     2,     2,     2,     2,     2,
       2,     2,     2,     2,     2,     2,     2,     2,     2,     2,
       2,     2,     2,     2,     2,    40,     2,     2,     2,     2,
      41,    36,    31,    29,    44,    30,     2,    32,     2,     2,
       2,     2,     2,     2,     2,     2,     2,     2,     2,    35,
      27,    26,    28,     2,     2,     2,     2,     2,     2,     2,
       2,     2,     2,     2,     2,     2,     2,     2,     2,     2,
       2,     2,     2,     2,     2,     2,     2,     2,     2,     2,
       2,    43,    39,    37,    34,     2,     2,     2,     2,     2,
       2,     2,     2,     2,     2,     2,     2,     2,     2,     2,
       2,     2,     2,     2,     2,     2,     2,     2,     2,     2,
       2,     2,     2,    42,     2,    38,     2,     2,     2,     2,
       2,     2,     2,     2,     2,     2,     2,     2,     2,     2,
       2,     2,     2,     2,     2,     2,     2,     2,     2,     2,
       2,     2,     2,     2,     2,     2,     2,     2,     2,     2,
       2,     2,     2,     2,     2,     2,     2,     2,     2,     2,
       2,     2,     2,     2,     2,     2,     2,     2,     2,     2,
       2,     2,     2,     2,     2,     2,     2,     2,     2,     2,
       2,     2,     2,     2,     2,     2,     2,     2,     2,     2,
       2,     2,     2,     2,     2,     2,     2,     2,     2,     2,
       2,     2,     2,     2,     2,     2,     2,     2,     2,     2,
       2,     2,     2,     2,     2,     2,     2,     2,     2,     2,
       2,     2,     2,     2,     2,     2,     2,     2,     2,     2,
       2,     2,     2,     2,     2,     2,     2,     2,     2,     2,
       2,     2,     2,     2,     2,     2,     1,     2,     3,     4,
       5,     6,     7,     8,     9,    10,    11,    12,    13,    14,
      15,    16,    17,    18,    19,    20,    21,    22,    23,    24,
      25,    33
};

#if YYDEBUG
/* YYRLINE[YYN] -- Source line where rule number YYN was defined.  */
static const yytype_uint8 yyrline[] =
{
       0,   140,   140,   141,   144,   144,   145,   145,   146,   146,
     149,   150,   151,   152,   153,   154,   155,   156,   157,   158,
     159,   160,   161,   162,   163,   164,   165,   166,   167,   168,
     169,   170,   171,   172,   173,   174,   175,   176,   177,   178,
     179,   180,   184,   185,   186,   187,   188,   189,   190,   191,
     192,   193,   194,   195,   196,   197,   198,   199,   200,   201,
     202,   203,   204,   205,   209,   210
};
#endif

/** Accessing symbol of state STATE.  */
#define YY_ACCESSING_SYMBOL(State) YY_CAST (yysymbol_kind_t, yystos[State])

#if YYDEBUG || 0
/* The user-facing name of the symbol whose (internal) number is
   YYSYMBOL.  No bounds checking.  */
static const char *yysymbol_name (yysymbol_kind_t yysymbol) YY_ATTRIBUTE_UNUSED;

/* YYTNAME[SYMBOL-NUM] -- String name of the symbol SYMBOL-NUM.
   First, the terminals, then, starting at YYNTOKENS, nonterminals.  */
static const char *const yytname[] =
{
  "\"end of file\"", "error", "\"invalid token\"", "CONSTANT", "STRING",
  "REAL", "INTEGER", "NAME", "CODE_NAME", "AND", "OR", "XOR", "NE", "LE",
  "GE", "DEGREE", "RADIAN", "MARK_E00A", "PLUSMINUS", "STORE", "AUTOCLOSE",
  "FACTORIAL", "PERCENT", "WITH", "PRIME", "ANGLE", "'='", "'<'", "'>'",
  "'+'", "'-'", "'*'", "'/'", "PREFIX", "'^'", "';'", "')'", "']'", "'}'",
  "'\\\\'", "'#'", "'('", "'{'", "'['", "','", "$accept", "input", "rp",
  "rb", "rc", "expr", "args", YY_NULLPTR
};

static const char *
yysymbol_name (yysymbol_kind_t yysymbol)
{
  return yytname[yysymbol];
}
#endif

#define YYPACT_NINF (-64)

#define yypact_value_is_default(Yyn) \
  ((Yyn) == YYPACT_NINF)

#define YYTABLE_NINF (-1)

#define yytable_value_is_error(Yyn) \
  0

/* YYPACT[STATE-NUM] -- Index in YYTABLE of the portion describing
   STATE-NUM.  */
static const yytype_int16 yypact[] =
{
     -64,    96,   -64,   -64,   -64,   -64,   -64,    -5,   -26,   151,
     151,   151,   151,     9,   151,   102,   151,   214,    10,   143,
     151,   143,    55,    55,    55,    55,    -4,   186,   -64,   -64,
     -64,   241,   -11,   -12,   151,   151,   151,   151,   151,   151,
     -64,   -64,   -64,   151,   151,   -64,   -64,   151,   -22,   151,
     151,   151,   151,   151,   151,   151,   151,   151,   -64,   -38,
     -64,   -64,   -64,   -16,   -12,   -64,   -16,    11,   -64,   151,
     -64,   -64,   -64,   -64,   340,   317,   317,   360,   360,   360,
     380,   267,   293,   -10,   151,   400,   360,   360,   360,   380,
     380,    55,    55,    55,   143,   151,   -64,   -64,   -64,   -64,
     241,    -2,   151,   -16,   -64,   -16,   -12,   151,   -16,   -64,
     -64,   -64,   -16,   -64,   -64
};

/* YYDEFACT[STATE-NUM] -- Default reduction number in state STATE-NUM.
   Performed when YYTABLE does not specify something else to do.  Zero
   means the default is an error.  */
static const yytype_int8 yydefact[] =
{
       2,     0,     1,    15,    16,    17,    18,    10,    14,     0,
       0,     0,     0,     0,     0,     0,     0,     0,     0,     0,
       0,     0,    27,    36,    28,    26,    12,     0,     9,     8,
      53,    64,     0,     0,     0,     0,     0,     0,     0,     0,
      50,    51,    52,     0,     0,    48,    49,     0,    42,     0,
       0,     0,     0,     0,     0,     0,     0,     0,     3,    11,
       5,     4,    59,     0,     0,    63,     0,     0,    19,     0,
      54,     7,     6,    55,    37,    38,    39,    32,    33,    34,
      22,    41,    40,    43,     0,    35,    29,    30,    31,    20,
      21,    23,    24,    25,     0,     0,    58,    56,    62,    13,
      65,    44,     0,     0,    61,     0,     0,     0,     0,    45,
      60,    57,     0,    46,    47
};

/* YYPGOTO[NTERM-NUM].  */
static const yytype_int8 yypgoto[] =
{
     -64,   -64,   -21,   -63,    -3,    12,    -9
};

/* YYDEFGOTO[NTERM-NUM].  */
static const yytype_int8 yydefgoto[] =
{
       0,     1,    62,    73,    30,    31,    32
};

/* YYTABLE[YYPACT[STATE-NUM]] -- What to do in state STATE-NUM.  If
   positive, shift that token.  If negative, reduce the rule whose
   number is the opposite.  If YYTABLE_NINF, syntax error.  */
static const yytype_int8 yytable[] =
{
      65,    97,    83,    94,    60,    95,    68,    33,    71,    28,
      63,    64,    66,    17,   101,    21,    26,    59,    99,    84,
      61,    22,    23,    24,    25,    72,    27,    29,    69,    70,
       0,   102,    69,    69,    18,    67,    19,     0,    20,   107,
       0,     0,    96,   111,     0,    98,    74,    75,    76,    77,
      78,    79,     0,     0,     0,    80,    81,     0,     0,    82,
       0,    85,    86,    87,    88,    89,    90,    91,    92,    93,
      40,    41,    42,   104,     0,   103,    45,    46,     0,    48,
       0,   100,   109,     0,   110,   105,   106,   113,     0,    57,
       0,   114,     0,   108,     0,     0,     2,     0,   112,     3,
       4,     5,     6,     7,     8,     3,     4,     5,     6,     7,
       8,     0,     0,     0,     9,     0,     0,     0,     0,     0,
       9,    10,    28,     0,     0,    11,    12,    10,     0,     0,
       0,    11,    12,     0,     0,     0,    13,    14,    15,    16,
      29,     0,    13,    14,    15,    16,     3,     4,     5,     6,
       7,     8,     0,     0,     3,     4,     5,     6,     7,     8,
       0,     9,     0,    60,     0,     0,     0,     0,    10,     9,
       0,     0,    11,    12,     0,     0,    10,     0,     0,    61,
      11,    12,     0,    13,    14,    15,    16,     0,     0,     0,
       0,    13,    14,    15,    16,    34,    35,    36,    37,    38,
      39,    40,    41,    42,    43,    44,    60,    45,    46,    47,
      48,    49,    50,    51,    52,    53,    54,    55,    56,     0,
      57,     0,    61,    34,    35,    36,    37,    38,    39,    40,
      41,    42,    43,    44,     0,    45,    46,    47,    48,    49,
      50,    51,    52,    53,    54,    55,    56,     0,    57,    58,
      34,    35,    36,    37,    38,    39,    40,    41,    42,    43,
      44,     0,    45,    46,    47,    48,    49,    50,    51,    52,
      53,    54,    55,    56,     0,    57,    34,    35,    36,    37,
      38,    39,    40,    41,    42,    43,     0,     0,    45,    46,
      47,    48,    49,    50,    51,    52,    53,    54,    55,    56,
       0,    57,    34,    35,    36,    37,    38,    39,    40,    41,
      42,    43,     0,     0,    45,    46,     0,    48,    49,    50,
      51,    52,    53,    54,    55,    56,    34,    57,     0,    37,
      38,    39,    40,    41,    42,    43,     0,     0,    45,    46,
       0,    48,    49,    50,    51,    52,    53,    54,    55,    56,
       0,    57,    37,    38,    39,    40,    41,    42,    43,     0,
       0,    45,    46,     0,    48,    49,    50,    51,    52,    53,
      54,    55,    56,     0,    57,    40,    41,    42,    43,     0,
       0,    45,    46,     0,    48,    49,     0,     0,     0,    53,
      54,    55,    56,     0,    57,    40,    41,    42,     0,     0,
       0,    45,    46,     0,    48,    49,     0,     0,     0,     0,
       0,    55,    56,     0,    57,    40,    41,    42,     0,     0,
       0,    45,    46,     0,    48,     0,     0,     0,     0,     0,
       0,    55,    56,     0,    57
};

static const yytype_int8 yycheck[] =
{
      21,    64,    24,    41,    20,    43,    27,    16,    20,    20,
      19,    20,    21,     1,    24,    41,     7,     7,     7,    41,
      36,     9,    10,    11,    12,    37,    14,    38,    44,    32,
      -1,    41,    44,    44,    39,    39,    41,    -1,    43,    41,
      -1,    -1,    63,   106,    -1,    66,    34,    35,    36,    37,
      38,    39,    -1,    -1,    -1,    43,    44,    -1,    -1,    47,
      -1,    49,    50,    51,    52,    53,    54,    55,    56,    57,
      15,    16,    17,    94,    -1,    84,    21,    22,    -1,    24,
      -1,    69,   103,    -1,   105,    94,    95,   108,    -1,    34,
      -1,   112,    -1,   102,    -1,    -1,     0,    -1,   107,     3,
       4,     5,     6,     7,     8,     3,     4,     5,     6,     7,
       8,    -1,    -1,    -1,    18,    -1,    -1,    -1,    -1,    -1,
      18,    25,    20,    -1,    -1,    29,    30,    25,    -1,    -1,
      -1,    29,    30,    -1,    -1,    -1,    40,    41,    42,    43,
      38,    -1,    40,    41,    42,    43,     3,     4,     5,     6,
       7,     8,    -1,    -1,     3,     4,     5,     6,     7,     8,
      -1,    18,    -1,    20,    -1,    -1,    -1,    -1,    25,    18,
      -1,    -1,    29,    30,    -1,    -1,    25,    -1,    -1,    36,
      29,    30,    -1,    40,    41,    42,    43,    -1,    -1,    -1,
      -1,    40,    41,    42,    43,     9,    10,    11,    12,    13,
      14,    15,    16,    17,    18,    19,    20,    21,    22,    23,
      24,    25,    26,    27,    28,    29,    30,    31,    32,    -1,
      34,    -1,    36,     9,    10,    11,    12,    13,    14,    15,
      16,    17,    18,    19,    -1,    21,    22,    23,    24,    25,
      26,    27,    28,    29,    30,    31,    32,    -1,    34,    35,
       9,    10,    11,    12,    13,    14,    15,    16,    17,    18,
      19,    -1,    21,    22,    23,    24,    25,    26,    27,    28,
      29,    30,    31,    32,    -1,    34,     9,    10,    11,    12,
      13,    14,    15,    16,    17,    18,    -1,    -1,    21,    22,
      23,    24,    25,    26,    27,    28,    29,    30,    31,    32,
      -1,    34,     9,    10,    11,    12,    13,    14,    15,    16,
      17,    18,    -1,    -1,    21,    22,    -1,    24,    25,    26,
      27,    28,    29,    30,    31,    32,     9,    34,    -1,    12,
      13,    14,    15,    16,    17,    18,    -1,    -1,    21,    22,
      -1,    24,    25,    26,    27,    28,    29,    30,    31,    32,
      -1,    34,    12,    13,    14,    15,    16,    17,    18,    -1,
      -1,    21,    22,    -1,    24,    25,    26,    27,    28,    29,
      30,    31,    32,    -1,    34,    15,    16,    17,    18,    -1,
      -1,    21,    22,    -1,    24,    25,    -1,    -1,    -1,    29,
      30,    31,    32,    -1,    34,    15,    16,    17,    -1,    -1,
      -1,    21,    22,    -1,    24,    25,    -1,    -1,    -1,    -1,
      -1,    31,    32,    -1,    34,    15,    16,    17,    -1,    -1,
      -1,    21,    22,    -1,    24,    -1,    -1,    -1,    -1,    -1,
      -1,    31,    32,    -1,    34
};

/* YYSTOS[STATE-NUM] -- The symbol kind of the accessing symbol of
   state STATE-NUM.  */
static const yytype_int8 yystos[] =
{
       0,    46,     0,     3,     4,     5,     6,     7,     8,    18,
      25,    29,    30,    40,    41,    42,    43,    50,    39,    41,
      43,    41,    50,    50,    50,    50,     7,    50,    20,    38,
      49,    50,    51,    51,     9,    10,    11,    12,    13,    14,
      15,    16,    17,    18,    19,    21,    22,    23,    24,    25,
      26,    27,    28,    29,    30,    31,    32,    34,    35,     7,
      20,    36,    47,    51,    51,    47,    51,    39,    47,    44,
      49,    20,    37,    48,    50,    50,    50,    50,    50,    50,
      50,    50,    50,    24,    41,    50,    50,    50,    50,    50,
      50,    50,    50,    50,    41,    43,    47,    48,    47,     7,
      50,    24,    41,    51,    47,    51,    51,    41,    51,    47,
      47,    48,    51,    47,    47
};

/* YYR1[RULE-NUM] -- Symbol kind of the left-hand side of rule RULE-NUM.  */
static const yytype_int8 yyr1[] =
{
       0,    45,    46,    46,    47,    47,    48,    48,    49,    49,
      50,    50,    50,    50,    50,    50,    50,    50,    50,    50,
      50,    50,    50,    50,    50,    50,    50,    50,    50,    50,
      50,    50,    50,    50,    50,    50,    50,    50,    50,    50,
      50,    50,    50,    50,    50,    50,    50,    50,    50,    50,
      50,    50,    50,    50,    50,    50,    50,    50,    50,    50,
      50,    50,    50,    50,    51,    51
};

/* YYR2[RULE-NUM] -- Number of symbols on the right-hand side of rule RULE-NUM.  */
static const yytype_int8 yyr2[] =
{
       0,     2,     0,     3,     1,     1,     1,     1,     1,     1,
       1,     3,     2,     4,     1,     1,     1,     1,     1,     3,
       3,     3,     3,     3,     3,     3,     2,     2,     2,     3,
       3,     3,     3,     3,     3,     3,     2,     3,     3,     3,
       3,     3,     2,     3,     4,     5,     6,     7,     2,     2,
       2,     2,     2,     2,     3,     3,     4,     6,     4,     3,
       6,     5,     4,     3,     1,     3
};


enum { YYENOMEM = -2 };

#define yyerrok         (yyerrstatus = 0)
#define yyclearin       (yychar = TOK_YYEMPTY)

#define YYACCEPT        goto yyacceptlab
#define YYABORT         goto yyabortlab
#define YYERROR         goto yyerrorlab
#define YYNOMEM         goto yyexhaustedlab


#define YYRECOVERING()  (!!yyerrstatus)

#define YYBACKUP(Token, Value)                                    \
  do                                                              \
    if (yychar == TOK_YYEMPTY)                                        \
      {                                                           \
        yychar = (Token);                                         \
        yylval = (Value);                                         \
        YYPOPSTACK (yylen);                                       \
        yystate = *yyssp;                                         \
        goto yybackup;                                            \
      }                                                           \
    else                                                          \
      {                                                           \
        yyerror (YY_("syntax error: cannot back up")); \
        YYERROR;                                                  \
      }                                                           \
  while (0)

/* Backward compatibility with an undocumented macro.
   Use TOK_YYerror or TOK_YYUNDEF. */
#define YYERRCODE TOK_YYUNDEF


/* Enable debugging if requested.  */
#if YYDEBUG

# ifndef YYFPRINTF
#  include <stdio.h> /* INFRINGES ON USER NAME SPACE */
#  define YYFPRINTF fprintf
# endif

# define YYDPRINTF(Args)                        \
do {                                            \
  if (yydebug)                                  \
    YYFPRINTF Args;                             \
} while (0)




# define YY_SYMBOL_PRINT(Title, Kind, Value, Location)                    \
do {                                                                      \
  if (yydebug)                                                            \
    {                                                                     \
      YYFPRINTF (stderr, "%s ", Title);                                   \
      yy_symbol_print (stderr,                                            \
                  Kind, Value); \
      YYFPRINTF (stderr, "\n");                                           \
    }                                                                     \
} while (0)


/*-----------------------------------.
| Print this symbol's value on YYO.  |
`-----------------------------------*/

static void
yy_symbol_value_print (FILE *yyo,
                       yysymbol_kind_t yykind, YYSTYPE const * const yyvaluep)
{
  FILE *yyoutput = yyo;
  YY_USE (yyoutput);
  if (!yyvaluep)
    return;
  YY_IGNORE_MAYBE_UNINITIALIZED_BEGIN
  YY_USE (yykind);
  YY_IGNORE_MAYBE_UNINITIALIZED_END
}


/*---------------------------.
| Print this symbol on YYO.  |
`---------------------------*/

static void
yy_symbol_print (FILE *yyo,
                 yysymbol_kind_t yykind, YYSTYPE const * const yyvaluep)
{
  YYFPRINTF (yyo, "%s %s (",
             yykind < YYNTOKENS ? "token" : "nterm", yysymbol_name (yykind));

  yy_symbol_value_print (yyo, yykind, yyvaluep);
  YYFPRINTF (yyo, ")");
}

/*------------------------------------------------------------------.
| yy_stack_print -- Print the state stack from its BOTTOM up to its |
| TOP (included).                                                   |
`------------------------------------------------------------------*/

static void
yy_stack_print (yy_state_t *yybottom, yy_state_t *yytop)
{
  YYFPRINTF (stderr, "Stack now");
  for (; yybottom <= yytop; yybottom++)
    {
      int yybot = *yybottom;
      YYFPRINTF (stderr, " %d", yybot);
    }
  YYFPRINTF (stderr, "\n");
}

# define YY_STACK_PRINT(Bottom, Top)                            \
do {                                                            \
  if (yydebug)                                                  \
    yy_stack_print ((Bottom), (Top));                           \
} while (0)


/*------------------------------------------------.
| Report that the YYRULE is going to be reduced.  |
`------------------------------------------------*/

static void
yy_reduce_print (yy_state_t *yyssp, YYSTYPE *yyvsp,
                 int yyrule)
{
  int yylno = yyrline[yyrule];
  int yynrhs = yyr2[yyrule];
  int yyi;
  YYFPRINTF (stderr, "Reducing stack by rule %d (line %d):\n",
             yyrule - 1, yylno);
  /* The symbols being reduced.  */
  for (yyi = 0; yyi < yynrhs; yyi++)
    {
      YYFPRINTF (stderr, "   $%d = ", yyi + 1);
      yy_symbol_print (stderr,
                       YY_ACCESSING_SYMBOL (+yyssp[yyi + 1 - yynrhs]),
                       &yyvsp[(yyi + 1) - (yynrhs)]);
      YYFPRINTF (stderr, "\n");
    }
}

# define YY_REDUCE_PRINT(Rule)          \
do {                                    \
  if (yydebug)                          \
    yy_reduce_print (yyssp, yyvsp, Rule); \
} while (0)

/* Nonzero means print parse trace.  It is left uninitialized so that
   multiple parsers can coexist.  */
int yydebug;
#else /* !YYDEBUG */
# define YYDPRINTF(Args) ((void) 0)
# define YY_SYMBOL_PRINT(Title, Kind, Value, Location)
# define YY_STACK_PRINT(Bottom, Top)
# define YY_REDUCE_PRINT(Rule)
#endif /* !YYDEBUG */


/* YYINITDEPTH -- initial size of the parser's stacks.  */
#ifndef YYINITDEPTH
# define YYINITDEPTH 200
#endif

/* YYMAXDEPTH -- maximum size the stacks can grow to (effective only
   if the built-in stack extension method is used).

   Do not make this value too large; the results are undefined if
   YYSTACK_ALLOC_MAXIMUM < YYSTACK_BYTES (YYMAXDEPTH)
   evaluated with infinite-precision integer arithmetic.  */

#ifndef YYMAXDEPTH
# define YYMAXDEPTH 10000
#endif






/*-----------------------------------------------.
| Release the memory associated to this symbol.  |
`-----------------------------------------------*/

static void
yydestruct (const char *yymsg,
            yysymbol_kind_t yykind, YYSTYPE *yyvaluep)
{
  YY_USE (yyvaluep);
  if (!yymsg)
    yymsg = "Deleting";
  YY_SYMBOL_PRINT (yymsg, yykind, yyvaluep, yylocationp);

  YY_IGNORE_MAYBE_UNINITIALIZED_BEGIN
  switch (yykind)
    {
    case YYSYMBOL_CONSTANT: /* CONSTANT  */
            { alg_delete(((*yyvaluep).TOK_CONSTANT).node); }
        break;

    case YYSYMBOL_STRING: /* STRING  */
            { alg_delete(((*yyvaluep).TOK_STRING).node); }
        break;

    case YYSYMBOL_REAL: /* REAL  */
            { alg_delete(((*yyvaluep).TOK_REAL).node); }
        break;

    case YYSYMBOL_INTEGER: /* INTEGER  */
            { alg_delete(((*yyvaluep).TOK_INTEGER).node); }
        break;

    case YYSYMBOL_expr: /* expr  */
            { alg_delete(((*yyvaluep).TOK_expr).node); }
        break;

    case YYSYMBOL_args: /* args  */
            { alg_delete(((*yyvaluep).TOK_args).node); }
        break;

      default:
        break;
    }
  YY_IGNORE_MAYBE_UNINITIALIZED_END
}


/* Lookahead token kind.  */
int yychar;

/* The semantic value of the lookahead symbol.  */
YYSTYPE yylval;
/* Number of syntax errors so far.  */
int yynerrs;




/*----------.
| yyparse.  |
`----------*/

int
yyparse (void)
{
    yy_state_fast_t yystate = 0;
    /* Number of tokens to shift before error messages enabled.  */
    int yyerrstatus = 0;

    /* Refer to the stacks through separate pointers, to allow yyoverflow
       to reallocate them elsewhere.  */

    /* Their size.  */
    YYPTRDIFF_T yystacksize = YYINITDEPTH;

    /* The state stack: array, bottom, top.  */
    yy_state_t yyssa[YYINITDEPTH];
    yy_state_t *yyss = yyssa;
    yy_state_t *yyssp = yyss;

    /* The semantic value stack: array, bottom, top.  */
    YYSTYPE yyvsa[YYINITDEPTH];
    YYSTYPE *yyvs = yyvsa;
    YYSTYPE *yyvsp = yyvs;

  int yyn;
  /* The return value of yyparse.  */
  int yyresult;
  /* Lookahead symbol kind.  */
  yysymbol_kind_t yytoken = YYSYMBOL_YYEMPTY;
  /* The variables used to return semantic value and location from the
     action routines.  */
  YYSTYPE yyval;



#define YYPOPSTACK(N)   (yyvsp -= (N), yyssp -= (N))

  /* The number of symbols on the RHS of the reduced rule.
     Keep to zero when no symbol should be popped.  */
  int yylen = 0;

  YYDPRINTF ((stderr, "Starting parse\n"));

  yychar = TOK_YYEMPTY; /* Cause a token to be read.  */

  goto yysetstate;


/*------------------------------------------------------------.
| yynewstate -- push a new state, which is found in yystate.  |
`------------------------------------------------------------*/
yynewstate:
  /* In all cases, when you get here, the value and location stacks
     have just been pushed.  So pushing a state here evens the stacks.  */
  yyssp++;


/*--------------------------------------------------------------------.
| yysetstate -- set current state (the top of the stack) to yystate.  |
`--------------------------------------------------------------------*/
yysetstate:
  YYDPRINTF ((stderr, "Entering state %d\n", yystate));
  YY_ASSERT (0 <= yystate && yystate < YYNSTATES);
  YY_IGNORE_USELESS_CAST_BEGIN
  *yyssp = YY_CAST (yy_state_t, yystate);
  YY_IGNORE_USELESS_CAST_END
  YY_STACK_PRINT (yyss, yyssp);

  if (yyss + yystacksize - 1 <= yyssp)
#if !defined yyoverflow && !defined YYSTACK_RELOCATE
    YYNOMEM;
#else
    {
      /* Get the current used size of the three stacks, in elements.  */
      YYPTRDIFF_T yysize = yyssp - yyss + 1;

# if defined yyoverflow
      {
        /* Give user a chance to reallocate the stack.  Use copies of
           these so that the &'s don't force the real ones into
           memory.  */
        yy_state_t *yyss1 = yyss;
        YYSTYPE *yyvs1 = yyvs;

        /* Each stack pointer address is followed by the size of the
           data in use in that stack, in bytes.  This used to be a
           conditional around just the two extra args, but that might
           be undefined if yyoverflow is a macro.  */
        yyoverflow (YY_("memory exhausted"),
                    &yyss1, yysize * YYSIZEOF (*yyssp),
                    &yyvs1, yysize * YYSIZEOF (*yyvsp),
                    &yystacksize);
        yyss = yyss1;
        yyvs = yyvs1;
      }
# else /* defined YYSTACK_RELOCATE */
      /* Extend the stack our own way.  */
      if (YYMAXDEPTH <= yystacksize)
        YYNOMEM;
      yystacksize *= 2;
      if (YYMAXDEPTH < yystacksize)
        yystacksize = YYMAXDEPTH;

      {
        yy_state_t *yyss1 = yyss;
        union yyalloc *yyptr =
          YY_CAST (union yyalloc *,
                   YYSTACK_ALLOC (YY_CAST (YYSIZE_T, YYSTACK_BYTES (yystacksize))));
        if (! yyptr)
          YYNOMEM;
        YYSTACK_RELOCATE (yyss_alloc, yyss);
        YYSTACK_RELOCATE (yyvs_alloc, yyvs);
#  undef YYSTACK_RELOCATE
        if (yyss1 != yyssa)
          YYSTACK_FREE (yyss1);
      }
# endif

      yyssp = yyss + yysize - 1;
      yyvsp = yyvs + yysize - 1;

      YY_IGNORE_USELESS_CAST_BEGIN
      YYDPRINTF ((stderr, "Stack size increased to %ld\n",
                  YY_CAST (long, yystacksize)));
      YY_IGNORE_USELESS_CAST_END

      if (yyss + yystacksize - 1 <= yyssp)
        YYABORT;
    }
#endif /* !defined yyoverflow && !defined YYSTACK_RELOCATE */


  if (yystate == YYFINAL)
    YYACCEPT;

  goto yybackup;


/*-----------.
| yybackup.  |
`-----------*/
yybackup:
  /* Do appropriate processing given the current state.  Read a
     lookahead token if we need one and don't already have one.  */

  /* First try to decide what to do without reference to lookahead token.  */
  yyn = yypact[yystate];
  if (yypact_value_is_default (yyn))
    goto yydefault;

  /* Not known => get a lookahead token if don't already have one.  */

  /* YYCHAR is either empty, or end-of-input, or a valid lookahead.  */
  if (yychar == TOK_YYEMPTY)
    {
      YYDPRINTF ((stderr, "Reading a token\n"));
      yychar = yylex ();
    }

  if (yychar <= TOK_YYEOF)
    {
      yychar = TOK_YYEOF;
      yytoken = YYSYMBOL_YYEOF;
      YYDPRINTF ((stderr, "Now at end of input.\n"));
    }
  else if (yychar == TOK_YYerror)
    {
      /* The scanner already issued an error message, process directly
         to error recovery.  But do not keep the error token as
         lookahead, it is too special and may lead us to an endless
         loop in error recovery. */
      yychar = TOK_YYUNDEF;
      yytoken = YYSYMBOL_YYerror;
      goto yyerrlab1;
    }
  else
    {
      yytoken = YYTRANSLATE (yychar);
      YY_SYMBOL_PRINT ("Next token is", yytoken, &yylval, &yylloc);
    }

  /* If the proper action on seeing token YYTOKEN is to reduce or to
     detect an error, take that action.  */
  yyn += yytoken;
  if (yyn < 0 || YYLAST < yyn || yycheck[yyn] != yytoken)
    goto yydefault;
  yyn = yytable[yyn];
  if (yyn <= 0)
    {
      if (yytable_value_is_error (yyn))
        goto yyerrlab;
      yyn = -yyn;
      goto yyreduce;
    }

  /* Count tokens shifted since error; after three, turn off error
     status.  */
  if (yyerrstatus)
    yyerrstatus--;

  /* Shift the lookahead token.  */
  YY_SYMBOL_PRINT ("Shifting", yytoken, &yylval, &yylloc);
  yystate = yyn;
  YY_IGNORE_MAYBE_UNINITIALIZED_BEGIN
  *++yyvsp = yylval;
  YY_IGNORE_MAYBE_UNINITIALIZED_END

  /* Discard the shifted token.  */
  yychar = TOK_YYEMPTY;
  goto yynewstate;


/*-----------------------------------------------------------.
| yydefault -- do the default action for the current state.  |
`-----------------------------------------------------------*/
yydefault:
  yyn = yydefact[yystate];
  if (yyn == 0)
    goto yyerrlab;
  goto yyreduce;


/*-----------------------------.
| yyreduce -- do a reduction.  |
`-----------------------------*/
yyreduce:
  /* yyn is the number of a rule to reduce with.  */
  yylen = yyr2[yyn];

  /* If YYLEN is nonzero, implement the default value of the action:
     '$$ = $1'.

     Otherwise, the following line sets YYVAL to garbage.
     This behavior is undocumented and Bison
     users should not rely upon it.  Assigning to YYVAL
     unconditionally makes the parser a bit smaller, and it avoids a
     GCC warning that YYVAL may be used uninitialized.  */
  yyval = yyvsp[1-yylen];


  YY_REDUCE_PRINT (yyn);
  switch (yyn)
    {
  case 3: /* input: input expr ';'  */
                            { gr_statement((yyvsp[-1].TOK_expr).node); }
    break;

  case 10: /* expr: NAME  */
                                    { (yyval.TOK_expr) = gr_value(alg_ex_from_name((yyvsp[0].TOK_NAME).text), 1); }
    break;

  case 11: /* expr: NAME '\\' NAME  */
                                    { (yyval.TOK_expr) = gr_measured(alg_ex_from_name_with_folder((yyvsp[-2].TOK_NAME).text, (yyvsp[0].TOK_NAME).text)); }
    break;

  case 12: /* expr: '#' NAME  */
                                    { (yyval.TOK_expr) = gr_measured(alg_ex_from_indirect_string(nullptr, (yyvsp[0].TOK_NAME).text)); }
    break;

  case 13: /* expr: '#' NAME '\\' NAME  */
                                    { (yyval.TOK_expr) = gr_measured(alg_ex_from_indirect_string((yyvsp[-2].TOK_NAME).text, (yyvsp[0].TOK_NAME).text)); }
    break;

  case 14: /* expr: CODE_NAME  */
                                    { (yyval.TOK_expr) = gr_value(alg_ex_from_internal((yyvsp[0].TOK_CODE_NAME)), 1); }
    break;

  case 15: /* expr: CONSTANT  */
                                    { (yyval.TOK_expr) = (yyvsp[0].TOK_CONSTANT); }
    break;

  case 16: /* expr: STRING  */
                                    { (yyval.TOK_expr) = (yyvsp[0].TOK_STRING); }
    break;

  case 17: /* expr: REAL  */
                                    { (yyval.TOK_expr) = (yyvsp[0].TOK_REAL); }
    break;

  case 18: /* expr: INTEGER  */
                                    { (yyval.TOK_expr) = (yyvsp[0].TOK_INTEGER); }
    break;

  case 19: /* expr: '(' expr rp  */
                                    { (yyval.TOK_expr) = (yyvsp[-1].TOK_expr); }
    break;

  case 20: /* expr: expr '+' expr  */
                                    { (yyval.TOK_expr) = gr_joined(alg_concat_tagged((yyvsp[-2].TOK_expr).node, (yyvsp[0].TOK_expr).node, TAG_PLUS), (yyvsp[-2].TOK_expr), (yyvsp[0].TOK_expr), 1); }
    break;

  case 21: /* expr: expr '-' expr  */
                                    { (yyval.TOK_expr) = gr_joined(alg_create_minus((yyvsp[-2].TOK_expr).node, (yyvsp[0].TOK_expr).node), (yyvsp[-2].TOK_expr), (yyvsp[0].TOK_expr), 2); }
    break;

  case 22: /* expr: expr PLUSMINUS expr  */
                                    { (yyval.TOK_expr) = gr_joined(alg_create_plusminus((yyvsp[-2].TOK_expr).node, (yyvsp[0].TOK_expr).node), (yyvsp[-2].TOK_expr), (yyvsp[0].TOK_expr), 1); }
    break;

  case 23: /* expr: expr '*' expr  */
                                    { (yyval.TOK_expr) = gr_joined(alg_concat_tagged((yyvsp[-2].TOK_expr).node, (yyvsp[0].TOK_expr).node, TAG_TIMES), (yyvsp[-2].TOK_expr), (yyvsp[0].TOK_expr), 1); }
    break;

  case 24: /* expr: expr '/' expr  */
                                    { (yyval.TOK_expr) = gr_joined(alg_create_divide((yyvsp[-2].TOK_expr).node, (yyvsp[0].TOK_expr).node), (yyvsp[-2].TOK_expr), (yyvsp[0].TOK_expr), 2); }
    break;

  case 25: /* expr: expr '^' expr  */
                                    { (yyval.TOK_expr) = gr_joined(alg_create_power((yyvsp[-2].TOK_expr).node, (yyvsp[0].TOK_expr).node), (yyvsp[-2].TOK_expr), (yyvsp[0].TOK_expr), 1); }
    break;

  case 26: /* expr: '-' expr  */
                                    { (yyval.TOK_expr) = gr_value(alg_create_unary_minus((yyvsp[0].TOK_expr).node), (yyvsp[0].TOK_expr).depth + 1); }
    break;

  case 27: /* expr: PLUSMINUS expr  */
                                    { (yyval.TOK_expr) = gr_value(alg_create_unary_plusminus((yyvsp[0].TOK_expr).node), (yyvsp[0].TOK_expr).depth + 1); }
    break;

  case 28: /* expr: '+' expr  */
                                    { (yyval.TOK_expr) = (yyvsp[0].TOK_expr); }
    break;

  case 29: /* expr: expr '=' expr  */
                                    { (yyval.TOK_expr) = gr_joined(alg_create_equality((yyvsp[-2].TOK_expr).node, (yyvsp[0].TOK_expr).node), (yyvsp[-2].TOK_expr), (yyvsp[0].TOK_expr), 1); }
    break;

  case 30: /* expr: expr '<' expr  */
                                    { (yyval.TOK_expr) = gr_joined(alg_create_inequality((yyvsp[-2].TOK_expr).node, (yyvsp[0].TOK_expr).node, TAG_LESS), (yyvsp[-2].TOK_expr), (yyvsp[0].TOK_expr), 1); }
    break;

  case 31: /* expr: expr '>' expr  */
                                    { (yyval.TOK_expr) = gr_joined(alg_create_inequality((yyvsp[-2].TOK_expr).node, (yyvsp[0].TOK_expr).node, TAG_GREATER), (yyvsp[-2].TOK_expr), (yyvsp[0].TOK_expr), 1); }
    break;

  case 32: /* expr: expr NE expr  */
                                    { (yyval.TOK_expr) = gr_joined(alg_create_inequality((yyvsp[-2].TOK_expr).node, (yyvsp[0].TOK_expr).node, TAG_NOT_EQUAL), (yyvsp[-2].TOK_expr), (yyvsp[0].TOK_expr), 1); }
    break;

  case 33: /* expr: expr LE expr  */
                                    { (yyval.TOK_expr) = gr_joined(alg_create_inequality((yyvsp[-2].TOK_expr).node, (yyvsp[0].TOK_expr).node, TAG_LESS_EQUAL), (yyvsp[-2].TOK_expr), (yyvsp[0].TOK_expr), 1); }
    break;

  case 34: /* expr: expr GE expr  */
                                    { (yyval.TOK_expr) = gr_joined(alg_create_inequality((yyvsp[-2].TOK_expr).node, (yyvsp[0].TOK_expr).node, TAG_GREATER_EQUAL), (yyvsp[-2].TOK_expr), (yyvsp[0].TOK_expr), 1); }
    break;

  case 35: /* expr: expr ANGLE expr  */
                                    { (yyval.TOK_expr) = gr_polar((yyvsp[-2].TOK_expr), (yyvsp[0].TOK_expr)); }
    break;

  case 36: /* expr: ANGLE expr  */
                                    { (yyval.TOK_expr) = gr_marker((yyvsp[0].TOK_expr)); }
    break;

  case 37: /* expr: expr AND expr  */
                                    { (yyval.TOK_expr) = gr_binary(TAG_AND, (yyvsp[-2].TOK_expr), (yyvsp[0].TOK_expr)); }
    break;

  case 38: /* expr: expr OR expr  */
                                    { (yyval.TOK_expr) = gr_binary(TAG_OR, (yyvsp[-2].TOK_expr), (yyvsp[0].TOK_expr)); }
    break;

  case 39: /* expr: expr XOR expr  */
                                    { (yyval.TOK_expr) = gr_binary(TAG_XOR, (yyvsp[-2].TOK_expr), (yyvsp[0].TOK_expr)); }
    break;

  case 40: /* expr: expr WITH expr  */
                                    { (yyval.TOK_expr) = gr_joined(alg_create_evalat((yyvsp[-2].TOK_expr).node, (yyvsp[0].TOK_expr).node), (yyvsp[-2].TOK_expr), (yyvsp[0].TOK_expr), 3); }
    break;

  case 41: /* expr: expr STORE expr  */
                                    {
          alg_expr_node* store = alg_create_binary(PT_TAG_STORE, (yyvsp[-2].TOK_expr).node, (yyvsp[0].TOK_expr).node);
          (yyval.TOK_expr) = gr_joined(alg_function_from_tag_and_args_with_default(PT_TAG_STORE, store, 1), (yyvsp[-2].TOK_expr), (yyvsp[0].TOK_expr), kGrCallLevels);
      }
    break;

  case 42: /* expr: expr PRIME  */
                                    { (yyval.TOK_expr) = gr_derivative(alg_create_sdiff, (yyvsp[-1].TOK_expr)); }
    break;

  case 43: /* expr: expr PRIME PRIME  */
                                    { (yyval.TOK_expr) = gr_derivative(alg_create_ddiff, (yyvsp[-2].TOK_expr)); }
    break;

  case 44: /* expr: expr PRIME PRIME PRIME  */
                                    { (yyval.TOK_expr) = gr_derivative(alg_create_tdiff, (yyvsp[-3].TOK_expr)); }
    break;

  case 45: /* expr: expr PRIME '(' args rp  */
                                            { (yyval.TOK_expr) = gr_derivative_call(alg_create_sdiff, (yyvsp[-4].TOK_expr), (yyvsp[-1].TOK_args)); }
    break;

  case 46: /* expr: expr PRIME PRIME '(' args rp  */
                                            { (yyval.TOK_expr) = gr_derivative_call(alg_create_ddiff, (yyvsp[-5].TOK_expr), (yyvsp[-1].TOK_args)); }
    break;

  case 47: /* expr: expr PRIME PRIME PRIME '(' args rp  */
                                            { (yyval.TOK_expr) = gr_derivative_call(alg_create_tdiff, (yyvsp[-6].TOK_expr), (yyvsp[-1].TOK_args)); }
    break;

  case 48: /* expr: expr FACTORIAL  */
                                    { (yyval.TOK_expr) = gr_unary(TAG_FACTORIAL, (yyvsp[-1].TOK_expr)); }
    break;

  case 49: /* expr: expr PERCENT  */
                                    { (yyval.TOK_expr) = gr_unary(PT_TAG_PERCENT, (yyvsp[-1].TOK_expr)); }
    break;

  case 50: /* expr: expr DEGREE  */
                                    { (yyval.TOK_expr) = gr_unary(TAG_DEGREE_MARK, (yyvsp[-1].TOK_expr)); }
    break;

  case 51: /* expr: expr RADIAN  */
                                    { (yyval.TOK_expr) = gr_unary(TAG_RADIAN_MARK, (yyvsp[-1].TOK_expr)); }
    break;

  case 52: /* expr: expr MARK_E00A  */
                                    { (yyval.TOK_expr) = gr_unary(PT_TAG_MARK_E00A, (yyvsp[-1].TOK_expr)); }
    break;

  case 53: /* expr: '{' rc  */
                                    { (yyval.TOK_expr) = gr_value(alg_create_tagged(TAG_LIST, 0), 1); }
    break;

  case 54: /* expr: '{' args rc  */
                                    { (yyval.TOK_expr) = gr_value(alg_list_from_args((yyvsp[-1].TOK_args).node), (yyvsp[-1].TOK_args).depth); }
    break;

  case 55: /* expr: '[' args rb  */
                                    { (yyval.TOK_expr) = gr_value(alg_mat_from_args((yyvsp[-1].TOK_args).node), (yyvsp[-1].TOK_args).depth + 1); }
    break;

  case 56: /* expr: NAME '[' args rb  */
                                    { (yyval.TOK_expr) = gr_value(alg_element_from_name((yyvsp[-3].TOK_NAME).text, (yyvsp[-1].TOK_args).node), (yyvsp[-1].TOK_args).depth); }
    break;

  case 57: /* expr: NAME '\\' NAME '[' args rb  */
                                    { (yyval.TOK_expr) = gr_measured(alg_element_from_name_with_folder((yyvsp[-5].TOK_NAME).text, (yyvsp[-3].TOK_NAME).text, (yyvsp[-1].TOK_args).node)); }
    break;

  case 58: /* expr: NAME '(' args rp  */
                                    { (yyval.TOK_expr) = gr_call(alg_function_from_name((yyvsp[-3].TOK_NAME).text, (yyvsp[-1].TOK_args).node), &(yyvsp[-1].TOK_args)); }
    break;

  case 59: /* expr: NAME '(' rp  */
                                    { (yyval.TOK_expr) = gr_call(alg_function_from_name((yyvsp[-2].TOK_NAME).text, nullptr), nullptr); }
    break;

  case 60: /* expr: NAME '\\' NAME '(' args rp  */
                                    { (yyval.TOK_expr) = gr_call(alg_function_from_name_with_folder((yyvsp[-5].TOK_NAME).text, (yyvsp[-3].TOK_NAME).text, (yyvsp[-1].TOK_args).node), &(yyvsp[-1].TOK_args)); }
    break;

  case 61: /* expr: NAME '\\' NAME '(' rp  */
                                    { (yyval.TOK_expr) = gr_call(alg_function_from_name_with_folder((yyvsp[-4].TOK_NAME).text, (yyvsp[-2].TOK_NAME).text, nullptr), nullptr); }
    break;

  case 62: /* expr: CODE_NAME '(' args rp  */
                                    { (yyval.TOK_expr) = gr_call(alg_function_from_internal((yyvsp[-3].TOK_CODE_NAME), (yyvsp[-1].TOK_args).node), &(yyvsp[-1].TOK_args)); }
    break;

  case 63: /* expr: CODE_NAME '(' rp  */
                                    { (yyval.TOK_expr) = gr_call(alg_function_from_internal((yyvsp[-2].TOK_CODE_NAME), nullptr), nullptr); }
    break;

  case 64: /* args: expr  */
                                    { (yyval.TOK_args) = gr_unary(PT_TAG_ARGS, (yyvsp[0].TOK_expr)); }
    break;

  case 65: /* args: args ',' expr  */
                                    { (yyval.TOK_args) = gr_argument((yyvsp[-2].TOK_args), (yyvsp[0].TOK_expr)); }
    break;



      default: break;
    }
  /* User semantic actions sometimes alter yychar, and that requires
     that yytoken be updated with the new translation.  We take the
     approach of translating immediately before every use of yytoken.
     One alternative is translating here after every semantic action,
     but that translation would be missed if the semantic action invokes
     YYABORT, YYACCEPT, or YYERROR immediately after altering yychar or
     if it invokes YYBACKUP.  In the case of YYABORT or YYACCEPT, an
     incorrect destructor might then be invoked immediately.  In the
     case of YYERROR or YYBACKUP, subsequent parser actions might lead
     to an incorrect destructor call or verbose syntax error message
     before the lookahead is translated.  */
  YY_SYMBOL_PRINT ("-> $$ =", YY_CAST (yysymbol_kind_t, yyr1[yyn]), &yyval, &yyloc);

  YYPOPSTACK (yylen);
  yylen = 0;

  *++yyvsp = yyval;

  /* Now 'shift' the result of the reduction.  Determine what state
     that goes to, based on the state we popped back to and the rule
     number reduced by.  */
  {
    const int yylhs = yyr1[yyn] - YYNTOKENS;
    const int yyi = yypgoto[yylhs] + *yyssp;
    yystate = (0 <= yyi && yyi <= YYLAST && yycheck[yyi] == *yyssp
               ? yytable[yyi]
               : yydefgoto[yylhs]);
  }

  goto yynewstate;


/*--------------------------------------.
| yyerrlab -- here on detecting error.  |
`--------------------------------------*/
yyerrlab:
  /* Make sure we have latest lookahead translation.  See comments at
     user semantic actions for why this is necessary.  */
  yytoken = yychar == TOK_YYEMPTY ? YYSYMBOL_YYEMPTY : YYTRANSLATE (yychar);
  /* If not already recovering from an error, report this error.  */
  if (!yyerrstatus)
    {
      ++yynerrs;
      yyerror (YY_("syntax error"));
    }

  if (yyerrstatus == 3)
    {
      /* If just tried and failed to reuse lookahead token after an
         error, discard it.  */

      if (yychar <= TOK_YYEOF)
        {
          /* Return failure if at end of input.  */
          if (yychar == TOK_YYEOF)
            YYABORT;
        }
      else
        {
          yydestruct ("Error: discarding",
                      yytoken, &yylval);
          yychar = TOK_YYEMPTY;
        }
    }

  /* Else will try to reuse lookahead token after shifting the error
     token.  */
  goto yyerrlab1;


/*---------------------------------------------------.
| yyerrorlab -- error raised explicitly by YYERROR.  |
`---------------------------------------------------*/
yyerrorlab:
  /* Pacify compilers when the user code never invokes YYERROR and the
     label yyerrorlab therefore never appears in user code.  */
  if (0)
    YYERROR;
  ++yynerrs;

  /* Do not reclaim the symbols of the rule whose action triggered
     this YYERROR.  */
  YYPOPSTACK (yylen);
  yylen = 0;
  YY_STACK_PRINT (yyss, yyssp);
  yystate = *yyssp;
  goto yyerrlab1;


/*-------------------------------------------------------------.
| yyerrlab1 -- common code for both syntax error and YYERROR.  |
`-------------------------------------------------------------*/
yyerrlab1:
  yyerrstatus = 3;      /* Each real token shifted decrements this.  */

  /* Pop stack until we find a state that shifts the error token.  */
  for (;;)
    {
      yyn = yypact[yystate];
      if (!yypact_value_is_default (yyn))
        {
          yyn += YYSYMBOL_YYerror;
          if (0 <= yyn && yyn <= YYLAST && yycheck[yyn] == YYSYMBOL_YYerror)
            {
              yyn = yytable[yyn];
              if (0 < yyn)
                break;
            }
        }

      /* Pop the current state because it cannot handle the error token.  */
      if (yyssp == yyss)
        YYABORT;


      yydestruct ("Error: popping",
                  YY_ACCESSING_SYMBOL (yystate), yyvsp);
      YYPOPSTACK (1);
      yystate = *yyssp;
      YY_STACK_PRINT (yyss, yyssp);
    }

  YY_IGNORE_MAYBE_UNINITIALIZED_BEGIN
  *++yyvsp = yylval;
  YY_IGNORE_MAYBE_UNINITIALIZED_END


  /* Shift the error token.  */
  YY_SYMBOL_PRINT ("Shifting", YY_ACCESSING_SYMBOL (yyn), yyvsp, yylsp);

  yystate = yyn;
  goto yynewstate;


/*-------------------------------------.
| yyacceptlab -- YYACCEPT comes here.  |
`-------------------------------------*/
yyacceptlab:
  yyresult = 0;
  goto yyreturnlab;


/*-----------------------------------.
| yyabortlab -- YYABORT comes here.  |
`-----------------------------------*/
yyabortlab:
  yyresult = 1;
  goto yyreturnlab;


/*-----------------------------------------------------------.
| yyexhaustedlab -- YYNOMEM (memory exhaustion) comes here.  |
`-----------------------------------------------------------*/
yyexhaustedlab:
  yyerror (YY_("memory exhausted"));
  yyresult = 2;
  goto yyreturnlab;


/*----------------------------------------------------------.
| yyreturnlab -- parsing is finished, clean up and return.  |
`----------------------------------------------------------*/
yyreturnlab:
  if (yychar != TOK_YYEMPTY)
    {
      /* Make sure we have latest lookahead translation.  See comments at
         user semantic actions for why this is necessary.  */
      yytoken = YYTRANSLATE (yychar);
      yydestruct ("Cleanup: discarding lookahead",
                  yytoken, &yylval);
    }
  /* Do not reclaim the symbols of the rule whose action triggered
     this YYABORT or YYACCEPT.  */
  YYPOPSTACK (yylen);
  YY_STACK_PRINT (yyss, yyssp);
  while (yyssp != yyss)
    {
      yydestruct ("Cleanup: popping",
                  YY_ACCESSING_SYMBOL (+*yyssp), yyvsp);
      YYPOPSTACK (1);
    }
#ifndef yyoverflow
  if (yyss != yyssa)
    YYSTACK_FREE (yyss);
#endif

  return yyresult;
}


