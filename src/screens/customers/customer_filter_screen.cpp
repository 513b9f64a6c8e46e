/*
 * Lets an option's click write its state letter into SelezioneCorrente.filtroStato, the shared
 * record through which the choice reaches cli03, since no argument is passed to the list.
 * Form_Load puts option and record back in step at every load. The two keys leave differently:
 * ELENCO hands its own opener on to the list, while ESCI returns to that opener itself.
 */
#include "screens/customers/customer_filter_screen.h"

#include "core/records/records.h"
#include "platform/forms/forms.h"
#include "screens/customers/customer_list_screen.h"
#include "screens/shared/archive_look.h"
#include "screens/shared/keyboard.h"

namespace orvella {

namespace {

// The click handler keeps the bare pointer filtro, so the text must outlive the button; the string
// literals passed by the constructor do.
forms::OptionButton* opzione(forms::Frame* riquadro, const char* nome, const char* testo,
                             const forms::Twips& dove, const char* filtro) {
    auto* o = new forms::OptionButton(riquadro, QString::fromLatin1(nome), dove);
    o->setCaption(QString::fromUtf8(testo));
    o->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 18, true));
    o->onClick = [filtro] {
        records::SelezioneCorrente.filtroStato = filtro;
    };
    return o;
}

} // namespace

cli02::cli02() : Form(QStringLiteral("cli02"), 11910, 8520) {
    forms::place(this, 45, 435);
    setCaption(QStringLiteral("Clienti"));
    setBackColor(sfondoArchivio);
    setBorder(Border::Fixed);
    setControlBox(false);

    Label2 = bandaTitolo(this, QStringLiteral("RICERCA CLIENTI"), {0, 0, 12000, 570});
    Label2->setObjectName(QStringLiteral("Label2"));
    Frame4 = riquadroArchivio(this, "Frame4", "Selezione", {960, 1680, 9975, 3195});
    Option1 = opzione(Frame4, "Option1", "Attivi", {1080, 960, 2295, 1305}, "A");
    Option2 = opzione(Frame4, "Option2", "Sospesi", {4200, 960, 2535, 1305}, "S");
    Option3 = opzione(Frame4, "Option3", "Tutti", {7680, 960, 2175, 1305}, " ");
    Command1 = tastoArchivio(this, "Command1", "ELENCO", {0, 6480, 4080, 2040});
    Command2 = tastoArchivio(this, "Command2", "ESCI", {7830, 6480, 4080, 2040});
    forms::collega(Command1->onClick, this, &cli02::Command1_Click);
    forms::collega(Command2->onClick, this, &cli02::Command2_Click);
}

void cli02::Form_Load() {
    Option3->setValue(true);
    records::SelezioneCorrente.filtroStato = " ";
}

void cli02::Form_Unload(bool& cancel) {
    (void)cancel;
    scaricaTastiere();
}

void cli02::Command1_Click() {
    // The list returns where this filter would have.
    cli03& elenco = forms::schermo<cli03>();
    // The opener is handed over before the list shows and this form unloads, so the list already
    // knows where to return.
    elenco.setChiamante(chiamante());
    elenco.show();
    unload();
}

void cli02::Command2_Click() {
    // A refused unload leaves the filter open, so control goes back only after a successful one.
    if (unload()) {
        tornaAlChiamante();
    }
}

} // namespace orvella
