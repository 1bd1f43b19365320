// The recursion engine of the sequence application: the terms of up to
// three sequences a, b, c, recursive (from the one or two terms before and
// n) or explicit (from n), into the recursion table (matrix 0xE4 0x47 of
// "system"): n, then per shown sequence its term, the running sum when the
// sum display is on, and the columns of the table mode. It also sums one
// sequence over a range for the calculation window. It keeps no state of
// its own: n, the terms of the step and the sums live in main memory under
// the names the rewritten formulas read, so the CAS sees them.
#pragma once

#include "numbers/obcd.h"

class Recursion {
public:
    // Working values of "@APLWORK" by code.
    enum : int { SumA = 0, SumB = 1, SumC = 2, SumEA = 3, SumEB = 4, SumEC = 5, RecN = 6 };
    static constexpr int kMaxRows = 9999;

    // Builds the table: 0, or 118 (range), 4 (formula missing, memory),
    // 1 (break) or the evaluator's error; a failed build leaves no table.
    int recursion();
    // The sum of sequence k (1-3 recursive a, b, c; 4-6 explicit) over
    // n = start..end by step; a negative start or end keeps the stored one.
    // 0 with the sum in out, or the error.
    int sigma(int k, obcd& out, int start, int end, int type, int step);

    // The kind in use: 3140 on the explicit sheet, else 3136 + set-up flag 30.
    static int CurrentType();

    int GetRec_Var(int code, obcd& out);
    int SetRec_Var(int code, const obcd& value);
    int get_rec_range(int code, obcd& out);

    // The build steps, in the order recursion() takes them.
    int rec_syntax_check(int& flags);
    int rec_code_search(int k);
    int rec_range_data_reinit(int type);
    int rec_table_data_make(int sum, int flags, int& rows, int create);
    int rec_bak_data_make(int type);
    int rec_init(int row, int sum, int type, int flags);
    int wr_rec_(int which, int row, int sum, int flags);
    int recursion_Do(int row, int flags, int sum, int type);
    int func_abcn(int k, obcd& out);
    int recursion_Do_sigma(int flags, int type, int k, obcd& value, int step);
    int SetUndefData(int row, int column);

    int GetRecFuncSel(int k);
    // Formula text of sequence k (null when it has none).
    const char* GetRecFuncPoint(int k);
    int InitRectbl(int rows, int columns);
    void DelRectbl();
    int GetRectblData(obcd& out, int row, int column);
    int SetRectblData(const obcd& value, int row, int column);
    int rec_n_inc1(int step);
    static obcd& Cal_add_round_OBC(obcd& a, const obcd& b);

    // Columns per shown sequence for a table mode (0-4) and the sum display.
    static int ColumnsPerSequence(int mode, int sum);

private:
    // The explicit formulas as user functions of n, for the terms a(n)E.
    void PrepareExplicit();
    int TypeOf(int k, int type) const;
    int Mode();
    int WriteColumns(int row, int column, const obcd& term, const obcd* sum);
    int ReadRange(int code, obcd& out);
    int WriteVar(int code, const obcd& value);
    // Writes what the build kept back: the deferred values, then the cells.
    int Flush();
    int FlushTable();
    int ExtraColumns(int rows, int flags, int sum);
    // Converted texts of the build, by k (computed once per build).
    struct Cache;
    Cache* cache = nullptr;
};
