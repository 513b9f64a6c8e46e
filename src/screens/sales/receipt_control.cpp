// Receipt control: ULTIMO SCONTRINO, ANNULLA SCONTRINO, SOSPENDI SCONTRINO,
// RIPETI ULTIMO and the deletion of a line by a click on the grid.
//
// Rights (sales::Permesso) and where each check comes: annulla_scontrino
// after the refusal with no receipt open and before the question;
// sospendi_scontrino only when the key suspends, after the refusal with no
// receipt open (refused: the key released); cancella_riga after the test of
// the last-receipt view, before the test that a line was clicked (refused:
// focus to the code box). The view, the recall and RIPETI ULTIMO need none.
//
// The recall takes back one receipt, the highest suspended number of the
// year, with its own number and progressive: its lines, old and new, then
// share one progressive, so the receipt archive (which finds a receipt by day
// and progressive) never splits it. While another suspended receipt is left,
// the key stays in its recall role, so that each one can be taken back in
// turn.

#include "sales/receipt_control.h"

#include "core/db/transazione.h"
#include "core/format/format.h"
#include "printing/customer_display.h"
#include "sales/journal.h"
#include "sales/sale_engine.h"
#include "screens/sales/sales_screen.h"
#include "screens/shared/message_box.h"
#include "shell/till.h"

#include <QScopeGuard>

namespace orvella {

// ------------------------------------------------------------ the journal

// ------------------------------------------------------------- the keys

namespace {

// Grid column of a line's bns (the fixed column, then the query's columns).
constexpr int colonnaBns = 9;


} // namespace

void ven02c::ultSco_Click() {
    if (records::ScontrinoCorrente.statoscontrino == "A") {
        ShowMsg(msgScontrinoAperto, vbOKOnly + vbCritical, this);
        ultSco->setLatched(false);
        return;
    }
    const std::optional<int> ultimo =
        sales::ultimoScontrino(*db_, records::ImpostazioniCassa.bannoc);
    if (!ultimo && !inCorso.vistaUltimo) {
        ShowMsg(QStringLiteral("Non esiste uno scontrino precedente..."), vbOKOnly + vbInformation,
                this);
        focusCodice();
        ultSco->setLatched(false);
        return;
    }
    if (ultimo)
        records::ScontrinoCorrente.ultimoScontrino = *ultimo;
    if (!inCorso.vistaUltimo)
        entraVista(records::ScontrinoCorrente.ultimoScontrino);
    else
        esciVista();
}

void ven02c::entraVista(int bnumer) {
    abilitaTasti(false, ultSco);
    records::ScontrinoCorrente.bannoc = records::ImpostazioniCassa.bannoc;
    records::ScontrinoCorrente.bnumer = bnumer;
    inCorso.vistaUltimo = true;
    ultSco->setLatched(true);
    leggo_scontrino();
    vedo();
}

void ven02c::esciVista() {
    abilitaTasti(true, ultSco);
    // azzeraScontrino ends the view and releases the key.
    records::ScontrinoCorrente.bnumer = 0;
    calcolo_numero();
    azzeraScontrino();
    focusCodice();
    leggo_scontrino();
    vedo();
}

void ven02c::annSco_Click() {
    if (records::ScontrinoCorrente.statoscontrino != "A") {
        ShowMsg(QStringLiteral("Non esiste nessuno scontrino aperto..."), vbOKOnly + vbInformation,
                this);
        return;
    }
    if (!permesso(sales::Permesso::annullaScontrino))
        return;
    if (ShowMsg(QStringLiteral("Sei sicuro di voler annullare questo scontrino?"),
                vbYesNo + vbQuestion + vbDefaultButton2, this) != vbYes)
        return;
    sales::annullaScontrino(*db_, records::ScontrinoCorrente.bnumer,
                            records::ScontrinoCorrente.bannoc,
                            records::OperatoreCorrente.codcommesso);
    nuovoScontrino();
}

void ven02c::sosSco_Click() {
    if (!scontrinoSospeso) {
        if (records::ScontrinoCorrente.statoscontrino != "A") {
            ShowMsg(QStringLiteral("Nessun scontrino aperto da sospendere..."),
                    vbOKOnly + vbInformation, this);
            sosSco->setLatched(false);
            return;
        }
        if (!permesso(sales::Permesso::sospendiScontrino)) {
            sosSco->setLatched(false);
            return;
        }
        sales::sospendiScontrino(*db_, records::ScontrinoCorrente.bnumer,
                                 records::ScontrinoCorrente.bannoc);
        // The suspended lines are neither resumed nor given their number again.
        records::ScontrinoCorrente.bnumer = 0;
        calcolo_numero();
        azzeraScontrino();
        leggo_scontrino();
        scontrinoSospeso = true;
        riprendiDocumentoCassetto();
    } else {
        if (records::ScontrinoCorrente.statoscontrino == "A") {
            ShowMsg(QStringLiteral("ATTENZIONE!!! Scontrino aperto. Non puoi riprendere lo "
                                   "scontrino sospeso..."),
                    vbOKOnly + vbCritical, this);
            sosSco->setLatched(true);
            return;
        }
        std::optional<sales::Richiamo> richiamo;
        {
            // The lines taken back and the open state in one commit.
            db::Transazione transazione(*db_);
            richiamo = sales::richiamaSospeso(*db_, records::ImpostazioniCassa.bannoc);
            if (richiamo)
                sales::salvaStatoScontrino(*db_, records::ImpostazioniCassa.codutente,
                                           QStringLiteral("A"));
            transazione.commit();
        }
        if (richiamo) {
            // The number taken for the empty receipt on the screen is given up.
            records::ScontrinoCorrente.statoscontrino = "A";
            records::ScontrinoCorrente.bannoc = richiamo->bannoc;
            records::ScontrinoCorrente.bnumer = richiamo->bnumer;
            records::ScontrinoCorrente.progressivo = richiamo->progressivo;
        } else {
            ShowMsg(QStringLiteral("ERRORE INTERNO: scontrino sospeso non trovato..."),
                    vbOKOnly + vbCritical, this);
            records::ScontrinoCorrente.bnumer = 0;
            calcolo_numero();
            azzeraScontrino();
        }
        leggo_scontrino();
        scontrinoSospeso = richiamo && richiamo->altriSospesi;
    }
    // As after a close: no article discount before the next sale line.
    fermaScontiArticolo();
    sosSco->setLatched(scontrinoSospeso);
}

void ven02c::ripUlt_Click() {
    if (records::ScontrinoCorrente.statoscontrino != "A") {
        ShowMsg(QStringLiteral("ATTENZIONE!!! Articolo o reparto non trovato..."),
                vbOKOnly + vbCritical, this);
        focusCodice();
        return;
    }
    records::RigaCorrente.eanrig = records::RigaCorrente.eanPrecedente.testo();
    records::RigaCorrente.tiporecord = records::RigaCorrente.tipoPrecedente;
    // A department line takes its amount from the code box, written as the
    // department key leaves it for the sale engine.
    if (records::RigaCorrente.tiporecord == records::TipoRecord::rigaReparto)
        eanw->setText(sales::testoPrezzoReparto(records::RigaCorrente.prezzoRiga));
    records::RigaCorrente.quantitaRiga = 1;
    // The next entry is an article again, even when the line is refused.
    const auto fine = qScopeGuard([this] {
        records::RigaCorrente.tiporecord = records::TipoRecord::rigaArticolo;
        focusCodice();
    });
    carica();
}

void ven02c::flex1_Click(int row) {
    if (inCorso.vistaUltimo)
        return;
    if (!permessoOFocus(sales::Permesso::cancellaRiga))
        return;
    bool numero = false;
    const int bns = row > 0 && flex1->rows() > 1
                        ? flex1->textMatrix(row, colonnaBns).trimmed().toInt(&numero)
                        : 0;
    const int bnumer = records::ScontrinoCorrente.bnumer;
    const int bannoc = records::ScontrinoCorrente.bannoc;
    const auto riga = numero ? sales::rigaScontrino(*db_, bnumer, bannoc, bns) : std::nullopt;
    if (!riga) {
        focusCodice();
        return;
    }
    const QString descrizione = riga->descrizione.trimmed();
    const int risposta = ShowMsg(QStringLiteral("Vuoi cancellare l'articolo %1 - prezzo %2 ?")
                                     .arg(descrizione, format::testoImporto(riga->prezzo)),
                                 vbYesNo + vbDefaultButton2, this);
    if (risposta == vbYes) {
        try {
            // The line, the discount that belongs to it and the numbering of
            // the lines left in one commit.
            db::Transazione transazione(*db_);
            sales::cancellaRiga(*db_, bnumer, bannoc, bns);
            rinumeraRighe();
            transazione.commit();
        } catch (const db::Errore&) {
            leggo_scontrino(); // the receipt as the journal still holds it
            throw;
        }
        // A discount whose line went is over; the article keys follow the
        // receipt's last line.
        verificaSconti();
        if (inCorso.scontoPercTotaleAttivo)
            ricalcolaScontoPerc();
        // The display shows the line taken away: its price with the sign turned.
        printing::aggiornaDisplay(shell::stampanteCassa(), descrizione, -riga->prezzo);
    }
    movimenti->requery();
    aggiornaGriglia();
    vedo();
    caltot();
    if (movimenti->eof()) {
        records::ScontrinoCorrente.statoscontrino = "C";
        salvaStatoScontrino();
    }
    focusCodice();
}

} // namespace orvella
