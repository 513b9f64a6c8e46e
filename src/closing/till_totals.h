#pragma once
// The till totals: one row of `totali` per till, rebuilt from the year's
// journal lines above kind 10, and shown in the sales screen's frame totax.
//
// Not built yet: the sales screen's cal_saldo (till_totals.cpp) is a no-op;
// it runs where the totals are to be recomputed (after every closed or
// annulled receipt, at VISUALIZZA TOTALI, before a withdrawal is tested
// against the balance), so the recomputation only has to be written there.
