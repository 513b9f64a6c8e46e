/*
 * Shows the closed receipts that match three filters, with their totals, and hands the chosen one
 * to the viewer. The operator, journal and day controls are read in one place, filtroDi(), which
 * feeds both the grid's query and the totals, so the two describe the same receipts. A change of
 * filter runs cercaScontrini(), which sets the query and then has SchermoElenco refresh the list.
 * A row click stores a typed key in SelezioneCorrente.chiaveRistampa, where the viewer looks for
 * it.
 */
#include "screens/closing/receipt_archive_screen.h"

#include "closing/receipt_archive_db.h"
#include "core/format/date_text.h"
#include "core/format/number_text.h"
#include "core/records/records.h"
#include "platform/forms/forms.h"
#include "platform/system/clock.h"
#include "screens/closing/receipt_viewer_screen.h"
#include "screens/shared/archive_look.h"
#include "screens/shared/keyboard.h"

namespace orvella {

namespace {

constexpr Qt::Alignment aDestra = Qt::AlignRight | Qt::AlignVCenter;
// These positions count from 0 in the values of a row, not in the grid, which has one more column
// in front: value 1 is the date column with index 2, and value 5 is the last column. They must
// follow the order of the query's fields.
constexpr std::size_t colonnaData = 1;        // in the query's values
constexpr std::size_t colonnaProgressivo = 5; // likewise

Elenco dichiarazione() {
    Elenco e;
    e.nome = QStringLiteral("ristampa01");
    e.caption = QStringLiteral("Gestione Scontrini");
    e.titolo = QStringLiteral("RICERCA SCONTRINO");
    // The last column has width 0: it carries the receipt's number in the day for scegliRiga()
    // without showing it.
    e.colonne = {{200},  {900},  {2300, FormatoColonna::Data},
                 {2300}, {2500}, {2500, FormatoColonna::Importo, aDestra},
                 {0}};
    e.tasti = {
        {"vedi", "VEDI", {0, 6960, 3960, 1560}, RuoloTasto::Vedi},
        {"esci", "ESCI", {7950, 6960, 3960, 1560}, RuoloTasto::Esci},
    };
    e.primaSeleziona = QStringLiteral("ATTENZIONE!!! Selezionare lo scontrino desiderato...");
    e.ritorno = RitornoDettaglio::RinfrescaChiamante;
    e.griglia = {0, 1920, 11175, 4320};
    e.su = {11160, 1950, 750, 2145};
    e.giu = {11160, 4095, 750, 2145};
    return e;
}

// Places a label 1700 wide and a locked box 2000 wide side by side, 3700 in all. The callers start
// at 0, 3960 and 7920, which leaves 260 between one pair and the next.
forms::TextBox* casellaTotale(QWidget* parent, const char* nome, const char* etichetta,
                              int sinistra) {
    etichettaArchivio(parent, (QByteArray("Label_") + nome).constData(), etichetta,
                      {sinistra, 6300, 1700, 480});
    auto* box =
        new forms::TextBox(parent, QString::fromLatin1(nome), {sinistra + 1700, 6255, 2000, 480});
    box->setLocked(true);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 12, true));
    return box;
}

} // namespace

ristampa01::ristampa01() : SchermoElenco(dichiarazione()) {
    Frame1 = riquadroArchivio(this, "Frame1", "Dati Scontrino", {0, 525, 11890, 1395});
    etichettaArchivio(Frame1, "Label2", "Operatore", {480, 300, 4455, 300});
    oper = new forms::DataCombo(Frame1, QStringLiteral("oper"), {480, 600, 4455, 480});
    oper->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 12, true));

    Frame2 = riquadroArchivio(Frame1, "Frame2", "Chiusura fiscale", {5400, 0, 6490, 1395});
    Option2 = new forms::OptionButton(Frame2, QStringLiteral("Option2"), {240, 300, 3200, 420});
    Option2->setCaption(QStringLiteral("SENZA CHIUSURA"));
    Option1 = new forms::OptionButton(Frame2, QStringLiteral("Option1"), {240, 840, 3200, 420});
    Option1->setCaption(QStringLiteral("CHIUSURE PRECEDENTI"));
    etichettaArchivio(Frame2, "Label3", "Del giorno", {3480, 360, 2775, 300});
    Text1 = new forms::TextBox(Frame2, QStringLiteral("Text1"), {3480, 720, 2775, 480});
    Text1->setMaxLength(10);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 12, true));

    nrtotw = casellaTotale(this, "nrtotw", "Num. Tot.", 0);
    imptotw = casellaTotale(this, "imptotw", "Importo Tot.", 3960);
    impmedw = casellaTotale(this, "impmedw", "Importo Medio", 7920);

    forms::collega(oper->onClick, this, &ristampa01::oper_Click);
    forms::collega(Option1->onClick, this, &ristampa01::Option1_Click);
    forms::collega(Option2->onClick, this, &ristampa01::Option2_Click);
    forms::collega(Text1->onChange, this, &ristampa01::Text1_Change);
    forms::collega(Text1->onGotFocus, this, &ristampa01::Text1_GotFocus);
    forms::collega(Text1->onClick, this, &ristampa01::Text1_Click);
    forms::collega(Text1->onKeyPress, this, &ristampa01::Text1_KeyPress);
}

// Opening: every operator, the current journal, today; the list is built by
// the framework's refresh right after.
void ristampa01::preparaElenco() {
    // The first row is empty in both name and code. It is the "every operator" choice, since
    // filtroDi() sets no operator when the text is empty.
    QList<forms::DataCombo::Row> righe{{QString(), QString()}};
    for (const closing::OperatoreArchivio& o : closing::operatoriArchivio(db()))
        righe.push_back({o.nome, QString::number(o.codice)});
    // The blockers hold back the Qt signals of these controls until the method returns, so that
    // filling them in does not count as a change of filter.
    const QSignalBlocker fermaOper(oper);
    const QSignalBlocker fermaOpzione(Option2);
    const QSignalBlocker fermaGiorno(Text1);
    oper->setRows(righe);
    oper->setListIndex(0);
    Option2->setValue(true);
    Text1->setText(format::testoData(system::oggi()));
    // The query is set last because filtroDi() reads the controls as they stand: any earlier, it
    // would use the filters of the previous opening.
    impostaQueryScontrini();
}

// Reads the controls into a filter. Option1 alone decides the journal, so Option2 need not be
// asked.
static closing::FiltroArchivio filtroDi(const forms::DataCombo& oper,
                                        const forms::OptionButton& venmo,
                                        const forms::TextBox& giorno) {
    closing::FiltroArchivio f;
    f.giornale = venmo.value() ? records::Giornale::Chiusure : records::Giornale::Corrente;
    bool numero = false;
    const int codice = oper.boundText().toInt(&numero);
    // Both conditions are needed: the empty row has no text, and a bound text that is not a number
    // would leave codice at 0, which must not be taken for an operator's code.
    if (!oper.text().isEmpty() && numero)
        f.operatore = codice;
    // A text that is no date gives an empty day, which is how the day drops out of the filter.
    f.giorno = format::dataDaTesto(giorno.text());
    return f;
}

// Only prepares StatoElenco and shows nothing by itself; the rows change at the next refresh.
void ristampa01::impostaQueryScontrini() {
    closing::impostaElencoScontrini(StatoElenco, filtroDi(*oper, *Option1, *Text1));
}

// The query comes before the refresh, which would otherwise run again with the old filters.
void ristampa01::cercaScontrini() {
    impostaQueryScontrini();
    aggiornaElenco();
}

// Gives the framework the number of receipts and fills the three total boxes on the way. The
// figures come from totaliArchivio() with the current filter, not from adding up the grid's rows.
std::int64_t ristampa01::contaElenco() {
    const closing::TotaliArchivio t =
        closing::totaliArchivio(db(), filtroDi(*oper, *Option1, *Text1));
    nrtotw->setText(QString::number(t.scontrini));
    imptotw->setText(format::testoImporto(t.centesimi));
    impmedw->setText(format::testoImporto(t.media()));
    return t.scontrini;
}

void ristampa01::oper_Click() {
    cercaScontrini();
}

void ristampa01::Option1_Click() {
    cercaScontrini();
}

void ristampa01::Option2_Click() {
    cercaScontrini();
}

void ristampa01::Text1_Change() {
    // While a day is being typed the text is mostly no date, and the list is left alone. "12/0"
    // starts nothing; the search runs once the text reads as a whole date.
    if (format::dataDaTesto(Text1->text()))
        cercaScontrini();
}

void ristampa01::Text1_GotFocus() {
    Text1->selectAll();
}

void ristampa01::Text1_Click() {
    // The touch's press put the caret where it fell: the whole text is
    // selected again, as the focus selects it.
    Text1->selectAll();
    apriTastiera(16, this);
}

void ristampa01::Text1_KeyPress(int& KeyAscii) {
    // Other keys pass through unchanged to the box.
    if (KeyAscii != forms::vbKeyReturn)
        return;
    // The day is entered: the list comes back in front of the keyboard.
    KeyAscii = 0;
    show();
}

// Clears the whole key, so scelta() answers "none" until another row is clicked.
void ristampa01::nessunaScelta() {
    records::SelezioneCorrente.chiaveRistampa.reset();
}

void ristampa01::scegli(const QString& chiave) {
    (void)chiave; // the choice is made from the row's values (scegliRiga)
}

void ristampa01::scegliRiga(int riga) {
    const std::vector<db::Valore>* valori = valoriRiga(riga);
    // Position 5 is the highest one read below, so a row needs at least six values. A row without
    // values or a shorter one leaves the earlier choice as it was.
    if (!valori || valori->size() <= colonnaProgressivo)
        return;
    // The journal is not among the row's values: it is taken from the option selected at the time
    // of the click and stored with the key. A later change of journal thus does not alter the
    // receipt already chosen.
    records::SelezioneCorrente.chiaveRistampa = records::ChiaveRistampa{
        Option1->value() ? records::Giornale::Chiusure : records::Giornale::Corrente,
        (*valori)[colonnaData].data(), static_cast<int>((*valori)[colonnaProgressivo].intero())};
}

// Tells the framework that a choice exists, by its number in the day. That number alone does not
// identify a receipt: the viewer needs the journal and the day too, and reads the full key from
// SelezioneCorrente.
std::optional<db::Valore> ristampa01::scelta() const {
    if (!records::SelezioneCorrente.chiaveRistampa)
        return std::nullopt;
    return db::Valore(records::SelezioneCorrente.chiaveRistampa->progressivo);
}

void ristampa01::mostraDettaglio(forms::Form* ritorno) {
    // A viewer left open is loaded afresh with the new choice.
    if (forms::formCaricato<ristampa02>())
        forms::schermo<ristampa02>().unload();
    ristampa02& viewer = forms::schermo<ristampa02>();
    viewer.setChiamante(ritorno);
    viewer.show();
}

void ristampa01::cancella(const db::Valore& chiave) {
    (void)chiave; // the archive deletes nothing
}

} // namespace orvella
