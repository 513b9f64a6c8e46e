#pragma once
// The records of the AXON command file (printer type "3"): one record a line,
// its fields separated by "/", nothing quoted. A record is built only from
// fixed parts (the record codes and separators, written here as literals),
// number forms, and texts through `testo`, the one encoder of this protocol:
// control characters removed (no text can end a record and start another),
// every "/" made a blank (no text can end its field early), Windows-1252, cut
// to its width.
//
//   Record("3/S/").descrizione(riga.descrizione, 20).fisso("//")
//       .numero(invertiSegni(quantita)).fisso("/").numero(dueDecimali(prezzo))...
//
// Number forms:
//   invertiSegni(12.5)          "12.5"     shortest, decimal point, no grouping
//   invertiSegni("1.234,50")    "1234.50"  a number's text: "." removed, "," made "."
//   dueDecimali(300)            "3.00"     cents with two decimals, "-1.50"
//   decimale(150)               "1.5"      cents in the shortest form: 2, 0.25
//   (display form: format::testoImporto, "1.234,50")

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace orvella::printing::axon {

class Record {
public:
    template <std::size_t N> explicit Record(const char (&codice)[N]) { fisso(codice); }

    // A fixed part of the record form.
    template <std::size_t N> Record& fisso(const char (&parte)[N]) {
        byte_.append(parte, qsizetype(N - 1));
        return *this;
    }
    // A number form: only digits, ".", "," and "-" are kept.
    Record& numero(const QString& numero);
    // A variable text, cut to `larghezza` characters (all when below 0).
    Record& testo(const QString& testo, int larghezza = -1);
    // A line's text as the fiscal printer takes it (descrizioneFiscale: its
    // first 20 characters, "/" made blank, "totale" made "TOT."), cut to
    // `larghezza`.
    Record& descrizione(const QString& testo, int larghezza = 20);

    // The record's bytes, without its line end.
    const QByteArray& byte() const { return byte_; }

    friend bool operator==(const Record&, const Record&) = default;

private:
    QByteArray byte_;
};

QString invertiSegni(double valore);
QString invertiSegni(const QString& testo);
QString dueDecimali(std::int64_t centesimi);
QString decimale(std::int64_t centesimi);

} // namespace orvella::printing::axon
