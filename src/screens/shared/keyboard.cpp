/*
 * Attaches one of the two on-screen keyboards to a text box and shows it. The link is the shared
 * AggancioTastiera: a row of flags in which the mark S names the target slot, plus the position
 * and the owner. A box's click goes through apriTastiera() or apriTastieraNum() to mostra(), which
 * looks up the slot's place, attaches and only then shows the form.
 */
#include "screens/shared/keyboard.h"

#include "core/records/till_settings.h"
#include "platform/forms/text_box.h"

namespace orvella {
namespace {

using Flag = std::array<records::TestoFisso<1>, records::DatiAggancioTastiera::numeroSlot>;

constexpr int slotPasswordLogin = 1;

// Elements 1 .. 50 blank; element 0 is never used.
void svuota(Flag& flag) {
    for (int i = 1; i < records::DatiAggancioTastiera::numeroSlot; ++i)
        flag[std::size_t(i)] = " ";
}

void aggancia(Flag& flag, QPointer<QWidget>& form, int slot, int left, int top, QWidget* owner) {
    // The marks are cleared first, so two slots are never marked at once. A slot out of range,
    // such as 0, leaves no target but still sets the place and the owner.
    svuota(flag);
    if (slot >= 1 && slot < records::DatiAggancioTastiera::numeroSlot)
        flag[std::size_t(slot)] = "S";
    records::AggancioTastiera.tastLeft = left;
    records::AggancioTastiera.tastTop = top;
    form = owner;
}

template <class Tastiera>
void mostra(std::span<const SlotTastiera> tabella, int slot, QWidget* owner,
            void (*attacca)(int, int, int, QWidget*)) {
    const SlotTastiera* voce = slotIn(tabella, slot);
    // An unknown slot returns before attaching, so the previous target stays as it was.
    if (!voce)
        return;
    attacca(slot, voce->left, voce->top, owner);
    forms::schermo<Tastiera>().show();
}

template <class Tastiera> void scarica() {
    if (forms::formCaricato<Tastiera>())
        forms::schermo<Tastiera>().unload();
}

} // namespace

void agganciaTastiera(int slotTastiera, int left, int top, QWidget* owner) {
    aggancia(records::AggancioTastiera.flagTastiera, records::AggancioTastiera.formTastiera,
             slotTastiera, left, top, owner);
}

void agganciaTastieraNum(int slotTastiera, int left, int top, QWidget* owner) {
    aggancia(records::AggancioTastiera.flagTastieraNum, records::AggancioTastiera.formTastieraNum,
             slotTastiera, left, top, owner);
}

bool tastieraAbilitata() {
    return records::ImpostazioniCassa.tastVirt;
}

void apriTastiera(int slotTastiera, QWidget* owner) {
    if (tastieraAbilitata())
        mostra<tastiera>(campiTastiera(), slotTastiera, owner, &agganciaTastiera);
}

void apriTastieraNum(int slotTastiera, QWidget* owner) {
    if (tastieraAbilitata())
        mostra<tastieraNum>(campiTastieraNum(), slotTastiera, owner, &agganciaTastieraNum);
}

void apriTastieraPassword(QWidget* login) {
    mostra<tastiera>(campiTastiera(), slotPasswordLogin, login, &agganciaTastiera);
}

void scaricaTastiere() {
    scarica<tastiera>();
    scarica<tastieraNum>();
}

void scaricaTastiera() {
    scarica<tastiera>();
}

void liberaTastiera() {
    // Only the marks go; the position, the owner and the keypad's own marks stay.
    svuota(records::AggancioTastiera.flagTastiera);
}

void agganciaCasella(forms::TextBox* casella, int slotTastiera, QWidget* owner) {
    // The setting is read at each click, not here, so switching the keyboards on or off needs no
    // new binding.
    casella->onClick = [slotTastiera, owner] {
        apriTastiera(slotTastiera, owner);
    };
}

void agganciaCasellaNum(forms::TextBox* casella, int slotTastiera, QWidget* owner) {
    casella->onClick = [slotTastiera, owner] {
        apriTastieraNum(slotTastiera, owner);
    };
}

} // namespace orvella
