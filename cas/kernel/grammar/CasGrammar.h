/* A Bison parser, made by GNU Bison 3.8.2.  */

/* Bison interface for Yacc-like parsers in C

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

/* DO NOT RELY ON FEATURES THAT ARE NOT DOCUMENTED in the manual,
   especially those whose name start with YY_ or yy_.  They are
   private implementation details that can be changed or removed.  */

#ifndef YY_YY_CASGRAMMAR_H_INCLUDED
# define YY_YY_CASGRAMMAR_H_INCLUDED
/* Debug traces.  */
#ifndef YYDEBUG
# define YYDEBUG 0
#endif
#if YYDEBUG
extern int yydebug;
#endif
/* "%code requires" blocks.  */

#include "cas/kernel/ParserValue.h"


/* Token kinds.  */
#ifndef YYTOKENTYPE
# define YYTOKENTYPE
  enum yytokentype
  {
    TOK_YYEMPTY = -2,
    TOK_YYEOF = 0,                 /* "end of file"  */
    TOK_YYerror = 256,             /* error  */
    TOK_YYUNDEF = 257,             /* "invalid token"  */
    TOK_CONSTANT = 258,            /* CONSTANT  */
    TOK_STRING = 259,              /* STRING  */
    TOK_REAL = 260,                /* REAL  */
    TOK_INTEGER = 261,             /* INTEGER  */
    TOK_NAME = 262,                /* NAME  */
    TOK_CODE_NAME = 263,           /* CODE_NAME  */
    TOK_AND = 264,                 /* AND  */
    TOK_OR = 265,                  /* OR  */
    TOK_XOR = 266,                 /* XOR  */
    TOK_NE = 267,                  /* NE  */
    TOK_LE = 268,                  /* LE  */
    TOK_GE = 269,                  /* GE  */
    TOK_DEGREE = 270,              /* DEGREE  */
    TOK_RADIAN = 271,              /* RADIAN  */
    TOK_MARK_E00A = 272,           /* MARK_E00A  */
    TOK_PLUSMINUS = 273,           /* PLUSMINUS  */
    TOK_STORE = 274,               /* STORE  */
    TOK_AUTOCLOSE = 275,           /* AUTOCLOSE  */
    TOK_FACTORIAL = 276,           /* FACTORIAL  */
    TOK_PERCENT = 277,             /* PERCENT  */
    TOK_WITH = 278,                /* WITH  */
    TOK_PRIME = 279,               /* PRIME  */
    TOK_ANGLE = 280,               /* ANGLE  */
    TOK_PREFIX = 281               /* PREFIX  */
  };
  typedef enum yytokentype yytoken_kind_t;
#endif

/* Value type.  */
#if ! defined YYSTYPE && ! defined YYSTYPE_IS_DECLARED
union YYSTYPE
{
  CasNameValue TOK_NAME;                   /* NAME  */
  CasNodeValue TOK_CONSTANT;               /* CONSTANT  */
  CasNodeValue TOK_STRING;                 /* STRING  */
  CasNodeValue TOK_REAL;                   /* REAL  */
  CasNodeValue TOK_INTEGER;                /* INTEGER  */
  CasNodeValue TOK_expr;                   /* expr  */
  CasNodeValue TOK_args;                   /* args  */
  unsigned TOK_CODE_NAME;                  /* CODE_NAME  */


};
typedef union YYSTYPE YYSTYPE;
# define YYSTYPE_IS_TRIVIAL 1
# define YYSTYPE_IS_DECLARED 1
#endif


extern YYSTYPE yylval;


int yyparse (void);


#endif /* !YY_YY_CASGRAMMAR_H_INCLUDED  */
