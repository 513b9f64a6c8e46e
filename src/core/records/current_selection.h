#pragma once
// SelezioneCorrente: what a list screen hands to the screen it opens. One per
// program.
//
//   codcliente       the customer for the customer screen cli01; 0 = none
//   filtroStato      customer filter: "A" active, "S" suspended, blank all
//   numOfferta       the offer shown on the offer screen; 0 = none
//   codali           VAT code chosen in the VAT list (2 characters);
//                    "00" = none chosen or a new rate
//   operatoreScelto  the operator chosen in the operator list; 0 = new
//   modoArticolo     how the article detail was opened: "N" new, "L" from the
//                    article search, blank from the sales screen
//   chiamante        51 marks (0 .. 50), "S" or blank: a screen that opens
//                    detail screens blanks 1 .. 50 when it loads and sets its
//                    own (1 the offer article picker, 2 the article list,
//                    3 the customer list, 4 the sales screen)
//   chiaveRistampa   the stored receipt chosen in the receipt archive, for
//                    the receipt viewer: its journal (the receipts not yet
//                    archived by a fiscal closing, or those of earlier
//                    closings), its day and its number in the day; none when
//                    no receipt is chosen. A typed key: no text is split, and
//                    the table is named by the journal, never by a text.

#include "core/records/fixed_text.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace orvella::records {

// The two journals a stored receipt is read from: movimenti (not yet archived
// by a fiscal closing) and venmo (earlier closings).
enum class Giornale { Corrente, Chiusure };

struct ChiaveRistampa {
    Giornale giornale = Giornale::Corrente;
    QDate giorno;        // bdator
    int progressivo = 0; // the receipt's number in the day

    friend bool operator==(const ChiaveRistampa&, const ChiaveRistampa&) = default;
};

struct DatiSelezioneCorrente {
    int codcliente = 0;
    TestoFisso<1> filtroStato;
    int numOfferta = 0;
    TestoFisso<2> codali;
    int operatoreScelto = 0;
    TestoFisso<1> modoArticolo;
    std::array<TestoFisso<1>, 51> chiamante;
    std::optional<ChiaveRistampa> chiaveRistampa;

    void azzera() { *this = {}; }
};

extern DatiSelezioneCorrente SelezioneCorrente;

} // namespace orvella::records
