#pragma once
// AggancioTastiera: the target of the two on-screen keyboards. One per
// program.
//
//   tastLeft, tastTop  where the next keyboard to become active stands
//                      (twips); shared by both keyboards
//   formTastiera       the screen that owns the box the full keyboard types
//                      into; it reads null once that screen is gone
//   flagTastiera       slots 0 .. 50 of the full keyboard: "S" marks the
//                      target's slot, the others are blank; slot 0 is never set
//   formTastieraNum, flagTastieraNum   the same for the numeric keypad
//
// agganciaTastiera and agganciaTastieraNum (the keyboards) set these members.

#include "core/records/fixed_text.h"

#include <QPointer>
#include <QWidget>
#include <array>

namespace orvella::records {

struct DatiAggancioTastiera {
    static constexpr int numeroSlot = 51;

    int tastLeft = 0;
    int tastTop = 0;
    QPointer<QWidget> formTastiera;
    std::array<TestoFisso<1>, numeroSlot> flagTastiera;
    QPointer<QWidget> formTastieraNum;
    std::array<TestoFisso<1>, numeroSlot> flagTastieraNum;

    // Every slot blank, no owner, position 0, 0.
    void azzera() { *this = {}; }
};

extern DatiAggancioTastiera AggancioTastiera;

} // namespace orvella::records
