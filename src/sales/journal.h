#pragma once
// The journal movimenti: one row per sale, discount, total, tender and drawer
// line of the receipts not yet archived by a fiscal closing. A receipt is the
// set of rows with one (bannoc, bnumer), its lines in bns order.
//
// appendiRiga is the only code that adds rows (the sales screen's movim calls
// it). Each appended line is committed before it returns (WAL with
// synchronous=FULL), so the program may stop at any moment: the journal then
// holds every line appended so far, numbered 1..n, and the receipt is taken up
// again by calcolaNumero at the next start.
//
// Amounts are whole cents here; the REAL columns hold euro rounded to the
// cent. A line amount (totrig) is the quantity times the price brought to the
// cent, an exact half away from zero; a receipt's total is the exact sum of
// its lines' amounts.
//
// Every value reaches SQL as a bound parameter.

#include "core/db/database.h"
#include "core/db/list_state.h"
#include "core/records/current_line.h"
#include "core/records/printer_type.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <cstdint>
#include <memory>
#include <vector>

namespace orvella::sales {

// One row of movimenti as the append writes it (RigaMovimento). The columns
// not here are written Null: codofferta, bflag1, bflag2, numcassa; desoff is
// written empty and bflag3 "P".
struct RigaMovimento {
    int bns = 0; // set by appendiRiga
    int bannoc = 0;
    int bnumer = 0;
    QDate bdator;
    QTime bora;
    std::int64_t prezzo = 0; // cents
    double quantita = 0;
    int codutente = 0;
    int tiporecord = 0;
    std::int64_t totrig = 0; // cents
    int sconto = 0;
    QString descrizione;
    int codrep = 0;
    QString desrep; // the department's name, " " when there is none
    QString eanrig; // 13 characters, blank-padded
    int operatore = 0;
    QString tessera; // empty: not written (Null)
    int progressivo = 0;
};

// What the append takes besides RigaCorrente.
struct ContestoRiga {
    bool modoSconto = false; // a discount or offer line: quantity 0, price = amount
    QString tessera;         // the card of the receipt, blank for none
    QString desrep;          // name of RigaCorrente.codrep's department, " " for none
    int bannoc = 0;
    int bnumer = 0;
    int progressivo = 0;
    int codutente = 0;
    int operatore = 0;
    QDateTime adesso;
};

// The line `corrente` describes, as it is stored.
RigaMovimento componiRiga(const records::DatiRigaCorrente& corrente, const ContestoRiga& contesto);

// The line amount: quantity times unit price, to the cent.
std::int64_t importoRiga(double quantita, std::int64_t prezzo);

// Appends `riga` to its receipt: bns is the receipt's highest + 1 (1 for the
// first line). A line added to a receipt that has lines takes the day and the
// progressive of its first line, so that every line of a receipt carries one
// key (a receipt suspended one day and closed on a later one included).
// Durable when it returns; inside a caller's transaction it is part of it.
// Returns the bns written.
int appendiRiga(const std::shared_ptr<db::Database>& db, RigaMovimento& riga);
// What appendiRiga reads before its write, read now (its statement prepared,
// the journal's index pages where a line of receipt `bnumer` of today goes
// brought in): writes nothing.
void preparaAppendi(db::Database& db, int bnumer, int bannoc, const QDate& oggi);

// Whether the line of `descrizione` goes to the customer display of printer
// type `tipoporta`: types "1" and "3", and a text whose trimmed start is not "==".
bool perIlDisplay(const QString& descrizione, records::TipoPorta tipoporta);

// Whether a discount may follow the line just written: a sale line (kind 2 or
// 3) stored with a quantity above 0, at a price above 0.
bool scontabile(const RigaMovimento& riga, std::int64_t prezzoRiga);

// The receipt total and quantity of a receipt's lines: the amount of every
// line of a kind below 10 (Null amounts left out) and of kind 21; the quantity
// of every line of a kind below 10 with an amount.
struct TotaleScontrino {
    std::int64_t totale = 0; // cents, exact
    double quantita = 0;
};
TotaleScontrino totaleScontrino(db::Database& db, int bnumer, int bannoc);

// --- numbering -------------------------------------------------------------
struct NumeroScontrino {
    int bannoc = 0; // the year of the receipt: its own when resumed
    int bnumer = 0;
    int progressivo = 0;
    bool ripreso = false; // a pending receipt was taken up
};

// The receipt to work on: the newest pending receipt of the till record
// (lines "P", neither annulled nor suspended) of the year, else of the latest
// earlier year that has one (a receipt left open when the year changed),
// keeping its year and both its numbers; otherwise the year's highest number
// + 1 (1 for none) and today's highest progressive + 1, both counted over the
// journal and the archive (venmo) together, so that no number an archived
// receipt holds is given again. A drawer document left pending is taken up
// the same way: the sales screen then goes on with it as that document, its
// mode on (closing/drawer_closing.h), so no sale ever joins its number.
NumeroScontrino calcolaNumero(db::Database& db, int bannoc, int codutente, const QDate& oggi);

// The years the journal holds, from `bannoc` down: bannoc itself, then each
// earlier year that has lines, newest first (for the searches that take up a
// receipt of an earlier year).
std::vector<int> anniDalGiornale(db::Database& db, int bannoc);

// What a reload needs of a receipt: its number of lines, and the card of the
// receipt: the first card written on any of its lines (blank for none).
struct RigheScontrino {
    int righe = 0;
    QString tessera;
};
RigheScontrino leggiScontrino(db::Database& db, int bnumer, int bannoc);

// The receipt's query parts: the grid's select list (its names are the grid's
// header: Codice, Descrizione, Qtà, Prezzo, desoff, Sconto, bannoc, bnumer,
// bns, ...; desoff stands twice, so the grid reads by position), the WHERE part
// with its two parameters and the ORDER BY part.
void impostaQuery(db::DatiStatoElenco& stato, int bnumer, int bannoc);

// Numbers the receipt's lines 1..n again in their order, in one transaction;
// returns n.
int rinumeraRighe(db::Database& db, int bnumer, int bannoc);

// utenti.statoscontrino of the till record := `stato`.
void salvaStatoScontrino(db::Database& db, int codutente, const QString& stato);

// Writes the card into every pending line of the receipt that does not hold
// it yet (one transaction); returns the lines changed.
int scriviTessera(db::Database& db, int bnumer, int bannoc, const QString& tessera);

// Every offer's piece counters back to 0 (pezzi_app, valore_app).
void azzeraContatoriOfferte(db::Database& db);

} // namespace orvella::sales
