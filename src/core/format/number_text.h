#pragma once
// Numbers as the till writes them on screen and on paper: the Italian forms,
// whatever the system's locale (a point between thousands, a decimal comma).
//
//   testoImporto(123450)          "1.234,50"   pattern "#,###,##0.00"
//   testoImporto(-250)            "-2,50"      (also "###,##0.00": the same text)
//   testoImporto(0)               "0,00"
//   testoImportoADestra(150, 8)   "    1,50"   right-aligned with blanks; a
//                                              longer text is given whole
//   testoIntero(1234.5)           "1.235"      pattern "#,###,##0" and "###,##0":
//                                              whole, an exact half away from zero
//   testoDueDecimali(7.5)         "7,50"       pattern "##0.00": no grouping
//   testoQuantita(1.5)            "1,5"        a quantity in its shortest form:
//                                              "2", "0,25", no grouping
//   numeroSql(12.5)               "12.5"       the same shortest form with a
//                                              decimal point (SQL texts, AXON)
//   numeroSql("1.234,50")         "1234.50"    a number's text: every "."
//                                              removed, then every "," made "."

#include <QString>
#include <cstdint>

namespace orvella::format {

QString testoImporto(std::int64_t centesimi);
QString testoImportoADestra(std::int64_t centesimi, int larghezza);
QString testoIntero(double valore);
QString testoDueDecimali(double valore);
QString testoQuantita(double quantita);
QString numeroSql(double valore);
QString numeroSql(const QString& testo);

} // namespace orvella::format
