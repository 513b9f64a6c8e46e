// Code entry on the sales screen: the code box eanw, the keypad cx, Invio
// (ci), the serial scanner MSComm2, the amount check and the N X P product.
// The rules themselves are the plain functions of code_entry.h.

#include "sales/code_entry.h"

#include "closing/till_totals.h"
#include "core/db/schema_names.h"
#include "core/format/format.h"
#include "customers/card_holder.h"
#include "platform/system/beep.h"
#include "platform/system/clock.h"
#include "platform/system/sleep.h"
#include "sales/journal.h"
#include "screens/sales/sales_screen.h"
#include "screens/shared/message_box.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <cmath>

namespace orvella {

namespace {

const QString msgCodiceNonTrovato = QStringLiteral("ATTENZIONE!!! 1-Codice non trovato...");
const QString msgPuntiInsufficienti =
    QStringLiteral("ATTENZIONE!!! Punti non sufficienti per l'articolo da regalo...");
const QString msgTesseraSospesa =
    QStringLiteral("ATTENZIONE!!! La tessera è di un cliente sospeso: non può essere usata...");
const QString msgRegaloSenzaTessera =
    QStringLiteral("ATTENZIONE!!! Non puoi inserire un articolo da regalo senza una tessera ...");

} // namespace

// ------------------------------------------------------------ the code box

void ven02c::preparaLettureCodice() {
    // The first code after a start would otherwise pay for what every later
    // one finds ready: its statements prepared, the top pages of the card and
    // article indexes read, the code box's and the totals' digits drawn once.
    // Run once the screen is up; it writes nothing and moves no set that a
    // code reads without finding first.
    if (!isLoaded() || !db_)
        return;
    try {
        const QString nessuno = QStringLiteral("0000000000000");
        sales::esisteRecord(*db_, db::clienti::tabella, db::clienti::tessera,
                            sales::chiaveEsatta(nessuno));
        for (const QString& codice : {nessuno, QStringLiteral("2000000000000")}) {
            const auto chiave = sales::chiaveArticolo(codice);
            sales::leggiArticolo(*db_, chiave);
            codean->findFirst(chiave.condizione(db::codean::eanare), chiave.parametri());
        }
        reparti2->findFirst("reparto = ?", {0});
        sales::totaleScontrino(*db_, records::ScontrinoCorrente.bnumer,
                               records::ScontrinoCorrente.bannoc);
        sales::preparaAppendi(*db_, records::ScontrinoCorrente.bnumer,
                              records::ScontrinoCorrente.bannoc, system::oggi());
    } catch (const db::Errore&) {
        // A database that fails here fails the code itself, which tells why.
    }
    // The sheet has the screen's resolution, so its glyphs are the screen's.
    QImage foglio(1600, 64, QImage::Format_ARGB32_Premultiplied);
    foglio.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    foglio.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    QPainter pennello(&foglio);
    for (const QWidget* w : {static_cast<QWidget*>(eanw), static_cast<QWidget*>(totcow),
                             static_cast<QWidget*>(quantiw), static_cast<QWidget*>(flex1)}) {
        pennello.setFont(w->font());
        pennello.drawText(0, 48, QStringLiteral("0123456789X,.- ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    }
}

void ven02c::eanw_KeyPress(int& KeyAscii) {
    // A blank typed at either end does not survive the next key.
    const QString testo = eanw->text();
    if (testo.trimmed() != testo)
        eanw->setText(testo.trimmed());
    if (KeyAscii != tastoInvio)
        return;
    KeyAscii = 0;
    // While a drawer document is typed, Enter gives its amount as Invio does:
    // an article code never lands in a withdrawal, deposit or float.
    if (modoCassetto()) {
        ci_Click();
        return;
    }
    invioCodice();
}

void ven02c::invioCodice() {
    QString testo = eanw->text().trimmed();
    if (testo.isEmpty() || inCorso.vistaUltimo)
        return;
    testo.replace(u'A', u'0');
    eanw->setText(testo);
    // The box is empty for the next code however this one ends (a line the
    // database refuses included).
    const auto fine = qScopeGuard([this] {
        eanw->clear();
        focusCodice();
    });

    // A card wins over an article with the same code. A suspended
    // customer's card gives neither discount nor points: it is refused.
    const QString tessera = testo.size() == 12 ? QStringLiteral("0") + testo : testo;
    if (sales::esisteRecord(*db_, db::clienti::tabella, db::clienti::tessera,
                            sales::chiaveEsatta(tessera))) {
        const auto titolare = customers::titolareTessera(*db_, tessera);
        if (titolare && titolare->sospeso)
            rifiutaCodice(msgTesseraSospesa);
        else
            associaTessera(tessera);
    } else {
        if (!sales::haX(testo))
            eanw->setText(QStringLiteral("1X") + testo);
        inserisciCodice();
    }
}

void ven02c::inserisciCodice() {
    const auto entrata = sales::dividiCodice(eanw->text());
    const std::optional<double> quantita =
        sales::quantitaDigitata(sales::testoQuantita(eanw->text()));
    records::RigaCorrente.quantitaRiga = quantita.value_or(0);
    const QString ean = sales::completaCodice(entrata.codice);
    records::RigaCorrente.eanrig = ean;

    const auto articolo =
        ean.isEmpty() ? std::nullopt : sales::leggiArticolo(*db_, sales::chiaveArticolo(ean));
    // A weighed article's in-store code must carry its price in digits.
    const bool prezzoIllegibile = articolo && sales::codiceInterno(ean) &&
                                  articolo->tipart == sales::tipartPeso &&
                                  !sales::prezzoNelCodice(ean);
    if (!articolo || prezzoIllegibile) {
        rifiutaCodice(msgCodiceNonTrovato);
        return;
    }
    if (!quantita) {
        // No quantity, 0, an absurd one, or one that is not a plain number.
        ShowMsg(sales::msgImporto, vbCritical, this);
        return;
    }
    if (!inCorso.tesseraScontrino.vuoto()) {
        const double saldo = sales::saldoPunti(*db_, inCorso.tesseraScontrino.testo());
        if (sales::puntiInsufficienti(saldo, *articolo, records::RigaCorrente.quantitaRiga,
                                      inCorso.puntiRegalo)) {
            rifiutaCodice(msgPuntiInsufficienti);
            return;
        }
    } else if (articolo->tipart == sales::tipartRegalo) {
        rifiutaCodice(msgRegaloSenzaTessera);
        return;
    }
    carica();
}

void ven02c::rifiutaCodice(const QString& messaggio) {
    beepErrore();
    ShowMsg(messaggio, vbCritical, this);
}

void ven02c::beepErrore() {
    system::Beep(3000, 200);
    system::Beep(1800, 600);
    system::Beep(3000, 1000);
}

bool ven02c::modoCassetto() const {
    return inCorso.modoCassetto != ModoCassetto::nessuno;
}

void ven02c::eanw_Click() {
    eanw->clear();
}

void ven02c::eanw_GotFocus() {
    eanw->caretToEnd();
}

// ---------------------------------------------------------------- keypad

void ven02c::cx_Click(int Index) {
    static const char* const tasti[] = {"X", "1", "2", "3", "4",  "5", "6",
                                        "7", "8", "9", "0", "00", ","};
    if (Index == 13)
        eanw->clear();
    else if (Index >= 0 && Index < 13)
        eanw->setText(eanw->text() + QString::fromLatin1(tasti[Index]));
    focusCodice();
    eanw->caretToEnd();
}

void ven02c::ci_Click() {
    const QString testo = eanw->text().trimmed();
    eanw->setText(testo);

    if (modoCassetto()) {
        if (testo.isEmpty()) {
            ShowMsg(sales::msgImporto, vbCritical, this);
            eanw->clear();
            focusCodice();
            return;
        }
        // No sale enters a drawer document: N X V would book N times V on a
        // line the documents print as V, and an article code (N X code, a
        // scan that types like a keyboard) is longer than any line amount.
        // Both are refused with the error tone.
        const auto nonImporto = [this] {
            rifiutaCodice(sales::msgImporto);
            eanw->clear();
            focusCodice();
        };
        if (sales::haX(testo)) {
            nonImporto();
            return;
        }
        controllaImporto(true);
        if (eanw->text().isEmpty()) {
            focusCodice();
            return;
        }
        const std::int64_t importo = sales::importoCasella(eanw->text());
        if (importo > sales::importoRigaMassimo) {
            nonImporto();
            return;
        }
        records::RigaCorrente.prezzoRiga = importo;
        if (inCorso.modoCassetto == ModoCassetto::prelievo) {
            cal_saldo();
            const std::int64_t saldo =
                closing::saldoCassa(*db_, records::ImpostazioniCassa.nrcassa);
            if (importo > saldo) {
                ShowMsg(QStringLiteral("Impossibile fare un prelievo di importo superiore a € ") +
                            format::testoImporto(saldo) + QStringLiteral("."),
                        vbInformation, this);
                eanw->clear();
                focusCodice();
                return;
            }
            // The description frame writes the line; the amount stays in the box.
            mostraDescPrelievo();
            return;
        }
        movim();
        eanw->clear();
        focusCodice();
        return;
    }

    if (sales::haX(testo) && testo.size() >= 3 && testo.size() <= 9) {
        M_X();
        focusCodice();
        return;
    }
    invioCodice();
    eanw->clear();
    focusCodice();
}

// ----------------------------------------------------------------- scanner

void ven02c::MSComm2_OnComm() {
    // The rest of a read arrives within 100 ms; then the whole buffer counts.
    system::Sleep(100);
    const QByteArray letti = MSComm2.input();
    const auto codice = sales::letturaScanner(letti);
    if (!codice) {
        // A read cut short (no CR at its end) is not taken, but never
        // silently: the operator hears it and scans again.
        if (!letti.trimmed().isEmpty())
            beepErrore();
        return;
    }
    // A read while a message or the authorisation is open would enter a code
    // under it; a read in a drawer document would land in it. Both are refused
    // with the error tone: the operator scans again.
    if (QApplication::activeModalWidget() || modoCassetto()) {
        beepErrore();
        return;
    }
    if (Frame3->isVisibleTo(this)) {
        tessw->setText(*codice);
        cercaTessera(true);
    } else if (visualizza->isVisibleTo(this)) {
        riceanw->setText(*codice);
        int tasto = tastoInvio;
        riceanw_KeyPress(tasto);
    } else {
        eanw->setText(eanw->text() + *codice);
        int tasto = tastoInvio;
        eanw_KeyPress(tasto);
    }
}

// ------------------------------------------------------------ amounts

void ven02c::controllaImporto(bool centesimi) {
    const auto esito = sales::controllaImporto(eanw->text(), centesimi);
    if (esito.quantita)
        records::RigaCorrente.quantitaRiga = *esito.quantita;
    if (esito.testo.isEmpty()) {
        ShowMsg(sales::msgImporto, vbCritical, this);
        eanw->clear();
        return;
    }
    eanw->setText(esito.testo);
}

void ven02c::M_X() {
    const auto prodotto = sales::calcolaMX(eanw->text());
    if (!prodotto) {
        ShowMsg(sales::msgImporto, vbCritical, this);
        eanw->clear();
        return;
    }
    if (prodotto->quantita)
        records::RigaCorrente.quantitaRiga = *prodotto->quantita;
    eanw->setText(prodotto->testo);
}

} // namespace orvella
