#pragma once
// DirittiOperatore: the rights of an operator, the 43 right columns of
// commessi (1 allows, anything else denies). It is a type: each screen that
// gates its keys reads the logged-in operator's row when it opens into its own
// holder, so a change made meanwhile counts only when the screen opens again.
//
//   DatiDirittiOperatore DirittiOperatore;
//   DirittiOperatore.carica(rigaDiCommessi);      // column name -> value
//   vendita->setEnabled(DirittiOperatore.consentito("vendita"));
//
// Rights fail closed: without a row (the operator has no commessi row, or
// carica was never called), for a column the row lacks and for a name that is
// not a right, consentito is false. A value allows only when its text is "1".

#include <QString>
#include <QVariantMap>
#include <array>

namespace orvella::records {

// The right columns of commessi, in the order of the operator screen's boxes.
inline constexpr std::array<const char*, 43> colonneDiritti = {
    "archivi",
    "chiusura_fiscale",
    "test_cassa",
    "vendita",
    "articoli",
    "clienti",
    "offerte",
    "iva",
    "operatori",
    "reparti",
    "società",
    "dati",
    "articoli_gestione",
    "iva_gestione",
    "iva_cancella",
    "clienti_gestione",
    "clienti_cancella",
    "offerte_gestione",
    "offerte_cancella",
    "operatori_gestione",
    "operatori_cancella",
    "operatori_stampa",
    "reparti_gestione",
    "reparti_cancella",
    "reparti_stampa",
    "società_gestione",
    "dati_punti",
    "dati_totale",
    "dati_articolo",
    "storno",
    "sconto_articoli",
    "annulla_scontrino",
    "prelievo",
    "acconti",
    "cancella_riga",
    "visualizza_totali",
    "reso_merce",
    "sconto_totale",
    "sospendi_scontrino",
    "versamento",
    "fondo_cassa",
    "ristampa_scontrino",
    "apri_cassetto",
};

class DatiDirittiOperatore {
public:
    // Takes the rights from the operator's commessi row. Column names are
    // matched without regard to letter case.
    void carica(const QVariantMap& riga);

    // No row: every right denied.
    void azzera() { *this = {}; }

    bool rigaTrovata() const { return rigaTrovata_; }

    // The right `colonna` (a name of colonneDiritti) is allowed.
    bool consentito(const QString& colonna) const;

private:
    std::array<bool, colonneDiritti.size()> consentiti_{};
    bool rigaTrovata_ = false;
};

} // namespace orvella::records
