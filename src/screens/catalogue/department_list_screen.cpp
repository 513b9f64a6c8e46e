#include "screens/catalogue/department_list_screen.h"

#include "core/format/date_text.h"
#include "core/format/number_text.h"
#include "core/records/records.h"
#include "platform/forms/forms.h"
#include "platform/system/clock.h"
#include "printing/register_reports.h"
#include "screens/catalogue/department_detail_screen.h"
#include "screens/shared/archive_look.h"
#include "screens/shared/keyboard.h"
#include "screens/shared/message_box.h"
#include "screens/shared/print_outcome.h"
#include "shell/till.h"

namespace orvella {

namespace {

constexpr Qt::Alignment aDestra = Qt::AlignRight | Qt::AlignVCenter;
constexpr int colonnaIncasso = 7;
constexpr int colonnaQuantita = 8;
constexpr int colonnaMedia = 9;

Elenco dichiarazione() {
    Elenco e;
    e.nome = QStringLiteral("ali04");
    e.caption = QStringLiteral("Gestione Reparti");
    e.titolo = QStringLiteral("GESTIONE REPARTI");
    e.select = QStringLiteral(
        "SELECT [reparto] AS Codice, [descrizione] AS Descrizione, [iva] AS Iva, [prezzo] AS "
        "Prezzo, [fmarg] AS FMarg, [marg] AS Marg, [incasso] AS Incasso, [quantità] AS Quantità, "
        "NULL AS MediaReparto FROM reparti ");
    e.ordine = QStringLiteral(" ORDER BY [reparto]");
    e.colonnaChiave = QStringLiteral("Codice");
    e.colonne = {{200},
                 {700},
                 {4000},
                 {500},
                 {1200, FormatoColonna::Importo, aDestra},
                 {0},
                 {1000, FormatoColonna::Importo, aDestra},
                 {1500, FormatoColonna::Importo, aDestra},
                 {1000, FormatoColonna::Intero, aDestra},
                 {1000, FormatoColonna::Importo, aDestra}};
    e.tasti = {
        {"Command1", "NUOVO", {0, 6960, 2382, 1560}, RuoloTasto::Nuovo, "reparti_gestione"},
        {"Command4",
         "CANCELLA",
         {2382, 6960, 2382, 1560},
         RuoloTasto::Cancella,
         "reparti_cancella"},
        {"Command3", "VEDI", {4764, 6960, 2382, 1560}, RuoloTasto::Vedi},
        {"Command5", "STAMPA", {7146, 6960, 2382, 1560}, RuoloTasto::Altro, "reparti_stampa"},
        {"Command2", "ESCI", {9528, 6960, 2382, 1560}, RuoloTasto::Esci},
    };
    e.primaSeleziona = QStringLiteral("Prima devi selezionare un reparto...");
    e.domandaCancella = QStringLiteral("Sei sicuro di voler eliminare il reparto selezionato?");
    e.griglia = {0, 1440, 11175, 4455};
    e.su = {11160, 1440, 750, 2220};
    e.giu = {11160, 3660, 750, 2235};
    return e;
}

forms::TextBox* totale(QWidget* parent, const char* nome, const forms::Twips& dove) {
    auto* box = new forms::TextBox(parent, QString::fromLatin1(nome), dove);
    box->setLocked(true);
    box->setBackColor(coloreGrigio);
    box->setForeColor(0x00FF0000);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 14.25, true));
    return box;
}

} // namespace

ali04::ali04() : SchermoElenco(dichiarazione()) {
    Frame1 = riquadroArchivio(this, "Frame1", "Selezione Date", {0, 540, 11910, 870});
    Option2 = new forms::OptionButton(Frame1, QStringLiteral("Option2"), {240, 330, 2000, 420});
    Option2->setCaption(QStringLiteral("Del Giorno"));
    Option1 = new forms::OptionButton(Frame1, QStringLiteral("Option1"), {2400, 330, 2600, 420});
    Option1->setCaption(QStringLiteral("Giorni precedenti"));
    etichettaArchivio(Frame1, "Label2", "Dal", {5300, 360, 500, 375});
    data1w = casellaData("data1w", {5820, 270, 2000, 495}, 7);
    etichettaArchivio(Frame1, "Label3", "Al", {8200, 360, 400, 375});
    data2w = casellaData("data2w", {8620, 270, 2000, 495}, 40);
    forms::collega(Option1->onClick, this, &ali04::Option1_Click);
    forms::collega(Option2->onClick, this, &ali04::Option2_Click);

    Frame2 = riquadroArchivio(this, "Frame2", "", {0, 5940, 11910, 990});
    etichettaArchivio(Frame2, "Label4", "Totale Incasso", {240, 330, 2000, 375});
    imptotw = totale(Frame2, "imptotw", {2300, 240, 3000, 555});
    etichettaArchivio(Frame2, "Label5", "Totale Quantità", {6000, 330, 2200, 375});
    impmedw = totale(Frame2, "impmedw", {8300, 240, 3000, 555});
}

forms::TextBox* ali04::casellaData(const char* nome, const forms::Twips& dove, int slot) {
    auto* box = new forms::TextBox(Frame1, QString::fromLatin1(nome), dove);
    box->setMaxLength(10);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 14.25, true));
    box->setLocked(true);
    box->setBackColor(coloreGrigio);
    box->onChange = [this, box] {
        data_Change(box);
    };
    box->onKeyPress = [this, box](int& KeyAscii) {
        data_KeyPress(box, KeyAscii);
    };
    box->onGotFocus = [this] {
        chiaroDate();
    };
    box->onClick = [this, box, slot] {
        if (!box->isLocked()) {
            apriTastieraNum(slot, this);
        }
    };
    return box;
}

// ---------------------------------------------------- the chosen department

void ali04::nessunaScelta() {
    records::RigaCorrente.codrep = 0;
}

void ali04::scegli(const QString& chiave) {
    records::RigaCorrente.codrep = chiave.toInt();
}

std::optional<db::Valore> ali04::scelta() const {
    if (records::RigaCorrente.codrep == 0) {
        return std::nullopt;
    }
    return db::Valore(records::RigaCorrente.codrep);
}

void ali04::mostraDettaglio(forms::Form* ritorno) {
    ali04a& dettaglio = forms::schermo<ali04a>();
    dettaglio.setChiamante(ritorno);
    dettaglio.show();
}

void ali04::cancella(const db::Valore& chiave) {
    const catalogue::Cancellazione c =
        catalogue::cancellaReparto(db(), static_cast<int>(chiave.intero()));
    if (c.esito == catalogue::Cancellazione::Esito::InUso) {
        ShowMsg(QStringLiteral("ATTENZIONE!!! Il reparto selezionato è usato da %1 articoli: non "
                               "può essere eliminato...")
                    .arg(c.articoli),
                vbOKOnly + vbCritical, this);
    }
}

// ------------------------------------------------------------ the period

void ali04::caricato() {
    if (Option2->value()) {
        oggi();
    } else {
        Option2->setValue(true); // its click sets today
    }
}

void ali04::oggi() {
    const QDate adesso = system::oggi();
    impostaDate_ = true;
    for (forms::TextBox* box : {data1w, data2w}) {
        box->setLocked(true);
        box->setText(format::testoData(adesso));
    }
    impostaDate_ = false;
    chiaroDate();
    calcolaVenditeReparti(adesso, adesso);
}

void ali04::Option2_Click() {
    oggi();
}

void ali04::Option1_Click() {
    for (forms::TextBox* box : {data1w, data2w}) {
        box->setLocked(false);
        box->setBackColor(coloreBianco);
    }
}

void ali04::chiaroDate() {
    for (forms::TextBox* box : {data1w, data2w})
        box->setBackColor(box->isLocked() ? coloreGrigio : coloreFocus);
}

void ali04::data_Change(forms::TextBox* box) {
    if (impostaDate_) {
        return; // oggi() computes once both boxes are set
    }
    const QString testo = box->text();
    if (testo.size() == 4 && !testo.contains(u'/')) {
        box->setText(format::completaData(testo, system::oggi().year()));
        return; // its own change goes on
    }
    const std::optional<QDate> dal = format::dataDaTesto(data1w->text());
    const std::optional<QDate> al = format::dataDaTesto(data2w->text());
    if (dal && al) {
        calcolaVenditeReparti(*dal, *al);
    }
}

void ali04::data_KeyPress(forms::TextBox* box, int& KeyAscii) {
    if (KeyAscii != forms::vbKeyReturn) {
        return;
    }
    KeyAscii = 0;
    if (!box->isLocked() && !format::dataDaTesto(box->text())) {
        ShowMsg(QStringLiteral("ATTENZIONE!!! Data non valida: scrivere giorno/mese/anno "
                               "(14/03/2026)..."),
                vbOKOnly + vbCritical, this);
        box->selectAll();
        box->setFocus();
    }
}

void ali04::calcolaVenditeReparti(const QDate& dal, const QDate& al) {
    incassi_ = catalogue::incassiPeriodo(db(), dal, al);
    imptotw->setText(format::testoImporto(incassi_->totaleIncasso));
    impmedw->setText(format::testoIntero(double(incassi_->totaleQuantita)));
    vistaMostrata();
}

void ali04::vistaMostrata() {
    if (!incassi_) {
        return; // the stored totals until the first computation
    }
    for (int r = 1; r < flex1->rows(); ++r) {
        const int codice = flex1->textMatrix(r, 1).toInt();
        const auto incasso = incassi_->incasso.find(codice);
        const auto quantita = incassi_->quantita.find(codice);
        const std::int64_t centesimi = incasso == incassi_->incasso.end() ? 0 : incasso->second;
        const std::int64_t pezzi = quantita == incassi_->quantita.end() ? 0 : quantita->second;
        flex1->setTextMatrix(r, colonnaIncasso, format::testoImporto(centesimi));
        flex1->setTextMatrix(r, colonnaQuantita, format::testoIntero(double(pezzi)));
        const auto media = catalogue::mediaReparto(centesimi, pezzi);
        flex1->setTextMatrix(r, colonnaMedia, media ? format::testoImporto(*media) : QString());
    }
}

// ---------------------------------------------------------------- STAMPA

void ali04::tastoAltro(const TastoElenco& tasto) {
    (void)tasto; // STAMPA is the only one
    stampa();
}

void ali04::stampa() {
    const std::vector<catalogue::TotaliReparto> totali = catalogue::totaliReparti(db());
    if (totali.empty()) {
        ShowMsg(QStringLiteral("ATTENZIONE!!! Non ci sono reparti da stampare..."),
                vbOKOnly + vbCritical, this);
        return;
    }
    if (ShowMsg(QStringLiteral("Sei sicuro di voler stampare il totale dei registri?"),
                vbYesNo + vbQuestion, this) != vbYes) {
        return;
    }
    printing::ReportReparti report{shell::leggiAzienda(db()), {}};
    for (const catalogue::TotaliReparto& t : totali)
        report.reparti.push_back({t.reparto, t.descrizione, t.iva, t.incasso, t.quantita});
    riferisciStampa(printing::stampaReparti(shell::stampanteCassa(), report), this);
}

} // namespace orvella
