// Cost-volume-profit relations on BCD numbers: break-even quantity and
// sales, the price, unit cost, fixed cost, profit and profit ratio that go
// with them, margin of safety, operating, financial and combined leverage,
// and the conversions between amounts and quantities.
//
// Each writes its answer into result, as the kernel leaves it (an error
// value, or Undefined after a division by zero), and answers 0 for a number,
// the error number of an error value and 16 Domain for anything else. No input is checked. Percentages (r%) are in percent; MS is a
// fraction. ratio is set-up flag 5 (0 profit amount PRF, 1 ratio r%), sales
// is flag 6 (0 break-even quantity QBE, 1 sales SBE). An int argument named
// ignored is taken and not used.
#pragma once

#include "apps/financial/FinancialArithmetic.h"

int bevn_calc_bev_qbe(obcd* result, obcd fc, obcd prc, int ratio, obcd prf, obcd rper, obcd vcu);
int bevn_calc_bev_sbe(obcd* result, obcd fc, obcd prc, int ratio, obcd prf, obcd rper, obcd vcu);
int bevn_calc_bev_prc(obcd* result, obcd fc, obcd prf, int sales, obcd qbe, obcd rper, obcd sbe, obcd vcu, int ratio);
int bevn_calc_bev_vcu(obcd* result, obcd fc, obcd prc, int sales, obcd prf, obcd qbe, obcd rper, obcd sbe, int ratio);
int bevn_calc_bev_fc(obcd* result, obcd prc, obcd prf, int sales, obcd qbe, obcd rper, obcd sbe, obcd vcu, int ratio);
int bevn_calc_bev_prf(obcd* result, obcd fc, obcd prc, int sales, obcd qbe, obcd sbe, obcd vcu);
int bevn_calc_bev_rper(obcd* result, obcd fc, obcd prc, int sales, obcd qbe, obcd sbe, obcd vcu);

int bevn_calc_ms_ms(obcd* result, obcd sal, obcd sbe);
int bevn_calc_ms_sal(obcd* result, obcd ms, obcd sbe);
int bevn_calc_ms_sbe(obcd* result, obcd sal, obcd ms);

int bevn_calc_dol_dol(obcd* result, obcd fc, obcd vc, int ignored, obcd sal);
int bevn_calc_dol_sal(obcd* result, obcd dol, obcd fc, int ignored, obcd vc);
int bevn_calc_dol_vc(obcd* result, obcd dol, obcd fc, int ignored, obcd sal);
int bevn_calc_dol_fc(obcd* result, obcd dol, obcd vc, int ignored, obcd sal);

int bevn_calc_dfl_dfl(obcd* result, obcd itr, obcd ebit);
int bevn_calc_dfl_itr(obcd* result, obcd dfl, obcd ebit);
int bevn_calc_dfl_eit(obcd* result, obcd dfl, obcd itr);

int bevn_calc_dcl_dcl(obcd* result, obcd sal, obcd fc, obcd itr, obcd vc);
int bevn_calc_dcl_itr(obcd* result, obcd dcl, obcd fc, obcd vc, obcd sal);
int bevn_calc_dcl_fc(obcd* result, obcd dcl, obcd itr, obcd sal, obcd vc);
int bevn_calc_dcl_sal(obcd* result, obcd dcl, obcd fc, obcd itr, obcd vc);
int bevn_calc_dcl_vc(obcd* result, obcd dcl, obcd fc, obcd itr, obcd sal);

// Selectors of the quantity conversion; any other solves QTY = VC ÷ VCU.
constexpr int kQtySal = 0xF1, kQtyPrc = 0xF2, kQtyVc = 0xF3, kQtyVcu = 0xF4, kQtyQtyFromSales = 0xF5,
              kQtyQtyFromCost = 0xF6;
int bevn_calc_qty_main(int selector, obcd* result, obcd prc, obcd qty, obcd sal, obcd vc, obcd vcu);
