#pragma once
// Fixed-width texts of the program-wide records (widths 1, 2, 13 and 30).
//
// On assignment a longer value is cut to the width and a shorter one padded
// with blanks; the padded form is what is stored. Reading gives the text
// without its leading and trailing blanks, so trailing blanks never count when
// two values are compared:
//
//   RigaCorrente.eanrig = "1";          // stored "1" and 12 blanks
//   QString codice = RigaCorrente.eanrig;          // "1"
//   RigaCorrente.eanrig.riempito();     // "1            " (13 characters)
//   ImpostazioniCassa.statocassa == "A"           // compares the read text
//
// Write riempito() where the padded form is what is stored or printed
// (movimenti.eanrig, the operator's name on drawer documents).
// Widths count characters (a "€" is one), not bytes.

#include <QString>

namespace orvella::records {

template <int N> class TestoFisso {
    static_assert(N > 0, "a fixed-width text has at least one character");

public:
    static constexpr int larghezza = N;

    // Blank, as every fixed-width text is before it is first set.
    TestoFisso() : riempito_(N, u' ') {}
    TestoFisso(const QString& testo) { assegna(testo); }
    TestoFisso(const char* testo) { assegna(QString::fromUtf8(testo)); }

    TestoFisso& operator=(const QString& testo) {
        assegna(testo);
        return *this;
    }
    TestoFisso& operator=(const char* testo) {
        assegna(QString::fromUtf8(testo));
        return *this;
    }

    // The text without leading and trailing blanks.
    QString testo() const {
        qsizetype inizio = 0;
        qsizetype fine = riempito_.size();
        while (inizio < fine && riempito_.at(inizio) == u' ') {
            ++inizio;
        }
        while (fine > inizio && riempito_.at(fine - 1) == u' ') {
            --fine;
        }
        return riempito_.mid(inizio, fine - inizio);
    }
    operator QString() const { return testo(); }

    // The stored form: exactly N characters, blank-padded.
    const QString& riempito() const { return riempito_; }

    // True when the text holds nothing but blanks.
    bool vuoto() const { return testo().isEmpty(); }

    friend bool operator==(const TestoFisso& a, const TestoFisso& b) {
        return a.testo() == b.testo();
    }
    friend bool operator==(const TestoFisso& a, const QString& b) { return a.testo() == b; }
    friend bool operator==(const TestoFisso& a, const char* b) {
        return a.testo() == QString::fromUtf8(b);
    }

private:
    void assegna(const QString& testo) { riempito_ = testo.left(N).leftJustified(N, u' '); }

    QString riempito_;
};

} // namespace orvella::records
