#pragma once
// What a fiscal receipt prints, taken from the journal once the closing has
// stored the receipt's total and tender lines and posted its points: the
// receipt's lines in order, its loyalty card with the customer, the points,
// the operator, the till and the number. The receipt writers of every printer
// type are pure functions of it (receipt_serial.h, receipt_axon.h).
//
// Amounts are whole cents; quantities stay as stored (2, 1.5, -1).

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace orvella::printing {

// One journal line (movimenti) of the receipt.
struct RigaScontrino {
    int bns = 0;        // line number, the receipt's order
    int tiporecord = 0; // TipoRecord
    QString eanrig;     // code as stored
    QString descrizione;
    double quantita = 0;
    std::int64_t prezzo = 0; // unit price; the amount of a discount, tender or drawer line
    std::int64_t totrig = 0; // the line's amount
    int codrep = 0;          // department
};

// The customer of the receipt's loyalty card (clienti).
struct ClienteScontrino {
    QString cognome;
    QString nome;
    std::optional<double> puntisal; // the points balance after this receipt; none when Null
};

struct IstantaneaScontrino {
    std::vector<RigaScontrino> righe;        // in line order
    QString tessera;                         // the card attached (13 characters); blank when none
    std::optional<ClienteScontrino> cliente; // the card's customer, when the card is known
    bool stampaNomeCliente = false;          // the customer wants the name printed
    int puntiScontrino = 0;                  // points the receipt earns
    int puntiRegalo = 0;                     // points spent on gift articles
    QString operatore;                       // the operator's name as stored (30 characters)
    int nrcassa = 0;                         // the till
    int bnumer = 0;                          // the receipt's number in the year
    int progressivo = 0;                     // its number in the day
    int largScontrino = 0;                   // characters of a printed line
    QDateTime quando;                        // when it was closed
};

// The points lines of the loyalty block: the balance before this receipt
// (puntisal - puntiScontrino + puntiRegalo), what the receipt earns
// (puntiScontrino - puntiRegalo) and the balance after (puntisal); the two
// balances are none when the customer's balance is Null.
struct PuntiTessera {
    std::optional<double> adOggi;
    double scontrino = 0;
    std::optional<double> saldo;
};
PuntiTessera puntiTessera(const IstantaneaScontrino& scontrino);

// The loyalty block is printed: a card is attached and its customer is known.
bool stampaTessera(const IstantaneaScontrino& scontrino);

// The first line of a kind, or none.
const RigaScontrino* primaRigaDiTipo(const IstantaneaScontrino& scontrino, int tiporecord);

// The subtotal discounts in the order the receipts send them: the percent
// ones (kind 4), then the value ones (kind 5), each in line order.
std::vector<const RigaScontrino*> scontiSubtotale(const IstantaneaScontrino& scontrino);

// The operator as the receipts print it: the first 20 characters of the
// stored 30-character name, blanks included.
QString operatoreStampato(const IstantaneaScontrino& scontrino);

} // namespace orvella::printing
