// The fiscal receipts of the serial printers, built from receipts as the
// journal holds them: every example of the protocol, byte for byte.

#include "printing/serial/receipt_serial.h"
#include "receipt_fixtures.h"
#include "support/printer_stream.h"

#include <gtest/gtest.h>

using namespace orvella;
using namespace orvella::test;
using namespace orvella::records::TipoRecord;
using printing::ClienteScontrino;
using printing::documentoXONXOFF;
using printing::documentoXONXOFFc;

namespace {

using Comandi = QList<QByteArray>;

// Builds receipts in memory with the shared fixtures, turns them into serial commands and compares
// the result with lists written out by hand. Most tests are tables of cases run through both
// documentoXONXOFFc and documentoXONXOFF, because the two differ in what surrounds the sales: the
// first adds comment lines, a card block and a ticket change document, and gives tenders their own
// codes. The voucher test also feeds the commands to a stream analyser, which checks the printer's
// arithmetic. The dashes here are the 32-column separator that the expected lists share.
const QByteArray trattini = "\"--------------------------------\"@";

// The five comment lines of receipt 125 of till 1 by CASSIERE.
Comandi commento(const QByteArray& operatore = "CASSIERE            ") {
    // The operator must be passed already cut or padded to 20 characters, as it is printed;
    // nothing is adjusted here. The default is CASSIERE with 12 blanks.
    return {trattini, "\"OPERATORE: " + operatore + "\"@", "\"CASSA NUM. 1\"@",
            "\"RIFERIMENTO NUM. 125\"@", trattini};
}

// Brackets keep the command boundaries visible: the lists {"ab", "c"} and {"a", "bc"} would be
// equal if simply joined, but give [ab][c] and [a][bc]. A failure also prints as readable text.
std::string testo(const Comandi& comandi) {
    std::string t;
    for (const QByteArray& c : comandi) {
        t += '[' + c.toStdString() + ']';
    }
    return t;
}

TEST(RicevutaSeriale, OgniRigaDiVenditaDiventaIlSuoComando) {
    struct Caso {
        const char* nome;
        IstantaneaScontrino scontrino;
        Comandi attesi;
    };
    const RigaScontrino acqua = articolo("ACQUA", 1, 150, 3);
    // A negative quantity is a void (0M) only while earlier lines of the same kind, code and price
    // still cover all of it; otherwise it is a return (9M). With 2 sold, the voids -1 and -1 use
    // them up and the third -1 becomes 9M; with 1 sold, -2 is wholly a return. Prices have at
    // least three digits, so 5 cents is 005. In line discounts the H3 is fixed and not the line's
    // department: OMAGGIO is on department 1 and still gives 000H3M.
    const Caso casi[] = {
        {"quantity 1", scontrino({acqua}), {"\"ACQUA\"150H3R"}},
        {"quantity 2", scontrino({con(acqua, 2)}), {"2*\"ACQUA\"150H3R"}},
        {"quantity 0,5", scontrino({con(acqua, 0.5)}), {"0,5*\"ACQUA\"150H3R"}},
        {"quantity 1,5", scontrino({con(acqua, 1.5)}), {"1,5*\"ACQUA\"150H3R"}},
        {"two units at 0,50 on department 1",
         scontrino({articolo("ACQUA NATURALE", 2, 50, 1)}),
         {"2*\"ACQUA NATURALE\"050H1R"}},
        {"0,05", scontrino({con(acqua, 1, 5)}), {"\"ACQUA\"005H3R"}},
        {"price 0 is a sale at 000", scontrino({con(acqua, 1, 0)}), {"\"ACQUA\"000H3R"}},
        {"1.000,00", scontrino({con(acqua, 1, 100000)}), {"\"ACQUA\"100000H3R"}},
        {"department sale",
         scontrino({riga(rigaReparto, "REPARTO 2", 1, 500, 2, "2")}),
         {"\"REPARTO 2\"500H2R"}},
        {"double quote made blank after the trim",
         scontrino({articolo(" \"ACQUA\" FRIZZANTE ", 1, 150, 3)}),
         {"\" ACQUA  FRIZZANTE\"150H3R"}},
        {"25 characters cut to 20, blanks trimmed first",
         scontrino({articolo("   ACQUA MINERALE NATURALE X  ", 1, 150, 3)}),
         {"\"ACQUA MINERALE NATUR\"150H3R"}},
        {"void of one piece sold before",
         scontrino({acqua, con(acqua, -1)}),
         {"\"ACQUA\"150H3R", "0M\"ACQUA\"150H3R"}},
        {"void of three",
         scontrino({con(acqua, 3), con(acqua, -3)}),
         {"3*\"ACQUA\"150H3R", "0M3*\"ACQUA\"150H3R"}},
        {"void of quantity 0",
         scontrino({acqua, con(acqua, 0)}),
         {"\"ACQUA\"150H3R", "0M0*\"ACQUA\"150H3R"}},
        {"return of an article not sold", scontrino({con(acqua, -1)}), {"9M\"ACQUA\"150H3R"}},
        {"return of three", scontrino({con(acqua, -3)}), {"9M3*\"ACQUA\"150H3R"}},
        {"a sale at another price is not the same article",
         scontrino({acqua, con(acqua, -1, 140)}),
         {"\"ACQUA\"150H3R", "9M\"ACQUA\"140H3R"}},
        {"a sale of another kind is not the same article",
         scontrino({riga(rigaReparto, "ACQUA", 1, 150, 3, "ACQUA"), con(acqua, -1)}),
         {"\"ACQUA\"150H3R", "9M\"ACQUA\"150H3R"}},
        {"codes compare without their padding",
         scontrino({acqua,
                    [&] {
                        // con keeps the code padded to 13 characters, so the bare code is set by
                        // hand to make the two texts differ while the article stays the same.
                        RigaScontrino r = con(acqua, -1);
                        r.eanrig = "ACQUA";
                        return r;
                    }()}),
         {"\"ACQUA\"150H3R", "0M\"ACQUA\"150H3R"}},
        {"two voids of an article never sold are returns",
         scontrino({con(acqua, -1), con(acqua, -1)}),
         {"9M\"ACQUA\"150H3R", "9M\"ACQUA\"150H3R"}},
        {"a void before its sale is a return",
         scontrino({con(acqua, -1), acqua}),
         {"9M\"ACQUA\"150H3R", "\"ACQUA\"150H3R"}},
        {"voids take back only what was sold",
         scontrino({con(acqua, 2), con(acqua, -1), con(acqua, -1), con(acqua, -1)}),
         {"2*\"ACQUA\"150H3R", "0M\"ACQUA\"150H3R", "0M\"ACQUA\"150H3R", "9M\"ACQUA\"150H3R"}},
        {"a void larger than the sale is a return",
         scontrino({acqua, con(acqua, -2)}),
         {"\"ACQUA\"150H3R", "9M2*\"ACQUA\"150H3R"}},
        {"weighed quantities add up exactly",
         scontrino({con(acqua, 0.3), con(acqua, 0.2), con(acqua, -0.5)}),
         {"0,3*\"ACQUA\"150H3R", "0,2*\"ACQUA\"150H3R", "0M0,5*\"ACQUA\"150H3R"}},
        {"offer line: negative price, text cut to 16",
         scontrino({acqua, riga(rigaArticolo, "OFFERTA SPECIALE ACQUA", 1, -50, 3, "ACQUA")}),
         {"\"ACQUA\"150H3R", "050H3M\"OFFERTA SPECIALE\"@"}},
        {"price 0 and quantity 0",
         scontrino({riga(rigaArticolo, "OMAGGIO", 0, 0, 1, "X")}),
         {"000H3M\"OMAGGIO\"@"}},
        {"article discounts 6 and 7 stay in their place",
         scontrino({acqua, riga(rigaScontoPercArt, "SCONTO 10 % ART.", 0, -15, 3),
                    riga(rigaScontoValoreArt, "SCONTO IN VALORE ART.", 0, -20, 3)}),
         {"\"ACQUA\"150H3R", "015H3M\"SCONTO 10 % ART.\"@", "020H3M\"SCONTO IN VALORE\"@"}},
        {"subtotal discounts follow every sale, percent before value",
         scontrino({acqua, riga(rigaScontoValore, "SCONTO IN VALORE", 1, -100),
                    riga(rigaScontoPerc, "SCONTO 10 %", 1, -25), articolo("PANE", 1, 100, 2),
                    riga(rigaScontoPerc, "SCONTO 5 %", 1, -12)}),
         {"\"ACQUA\"150H3R", "\"PANE\"100H2R", "=025H4M", "=012H4M", "=100H4M"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Type "4" sends exactly the sale pass and the subtotal discounts here.
        EXPECT_EQ(testo(documentoXONXOFF(c.scontrino)), testo(c.attesi));
        // This document goes on with the comment lines, so only its beginning is compared. The
        // size check comes first, and being an ASSERT it ends the whole test, leaving the later
        // cases unrun.
        Comandi custom = documentoXONXOFFc(c.scontrino);
        ASSERT_GE(custom.size(), c.attesi.size());
        EXPECT_EQ(testo(custom.mid(0, c.attesi.size())), testo(c.attesi));
    }
}

TEST(RicevutaSeriale, LEsempioDelloScontrino125) {
    // The figures are consistent: 2 x 50 + 350 = 450, less 45 is 405, and 1000 paid leaves 595.
    // Only the cash line of the three closing lines becomes a command.
    const IstantaneaScontrino s = scontrino({
        articolo("ACQUA NATURALE", 2, 50, 1),
        articolo("PANINO", 1, 350, 2),
        riga(rigaScontoPerc, "SCONTO 10 %", 1, -45),
        chiusura(totale, 405),
        chiusura(contanti, 1000),
        chiusura(resto, 595),
    });
    // The comment stands between the subtotal discount and the tender. The other document has the
    // same commands without it.
    const Comandi attesi = Comandi{"2*\"ACQUA NATURALE\"050H1R", "\"PANINO\"350H2R", "=045H4M"} +
                           commento() + Comandi{"1000H1T"};
    EXPECT_EQ(testo(documentoXONXOFFc(s)), testo(attesi));
    EXPECT_EQ(testo(documentoXONXOFF(s)),
              testo({"2*\"ACQUA NATURALE\"050H1R", "\"PANINO\"350H2R", "=045H4M", "1000H1T"}));
}

TEST(RicevutaSeriale, PagamentiCommentoEResto) {
    // The sale is 5,00 so that the split payments below can add up to it, for instance 250 + 150 +
    // 100.
    const RigaScontrino vendita = riga(rigaReparto, "REPARTO 2", 1, 500, 2, "2");
    const QByteArray venduto = "\"REPARTO 2\"500H2R";
    // tipo1 is what documentoXONXOFFc must give and tipo4 what documentoXONXOFF must give for the
    // same receipt.
    struct Caso {
        const char* nome;
        IstantaneaScontrino scontrino;
        Comandi tipo1;
        Comandi tipo4;
    };
    auto conOperatore = [](IstantaneaScontrino s, const QString& nome) {
        s.operatore = nome;
        return s;
    };
    // Works on a copy, so the ticket receipt below can be reused at several widths. The width
    // changes only the ticket change document: the separators of the fiscal comment stay at 32
    // dashes even on 20 columns.
    auto largo = [](IstantaneaScontrino s, int larghezza) {
        s.largScontrino = larghezza;
        return s;
    };
    // The restoTicket line is what calls for the second, non-fiscal document between j and J;
    // documentoXONXOFF ignores it and ends with the tender.
    const IstantaneaScontrino ticket =
        scontrino({articolo("PIZZA", 1, 1750, 1), chiusura(totale, 1750), chiusura(tickets, 1750),
                   chiusura(restoTicket, 250)});
    const Comandi vendutaPizza{"\"PIZZA\"1750H1R"};
    // Tenders go out in a fixed order, not in that of the lines: credit card, debit card, then
    // cash, with meal tickets also ahead of cash. Only the first line of a kind counts: cash 100,
    // tickets 400, cash 50 gives 400H4T and 100H1T. The codes 4 and 3 for tickets and credit card
    // exist only in tipo1; tipo4 sends H1T for all. The ticket change label has 12 characters and
    // 2,50 has 4, so 32 columns leave 16 blanks between them, 20 leave 4 and 0 none.
    const Caso casi[] = {
        {"notes and coins with change: the change sends nothing",
         scontrino(
             {vendita, chiusura(totale, 500), chiusura(contanti, 1000), chiusura(resto, 500)}),
         Comandi{venduto} + commento() + Comandi{"1000H1T"},
         {venduto, "1000H1T"}},
        {"credit card before notes and coins, whatever their order",
         scontrino({vendita, chiusura(contanti, 200), chiusura(cartaCredito, 300)}),
         Comandi{venduto} + commento() + Comandi{"300H3T", "200H1T"},
         {venduto, "300H1T", "200H1T"}},
        {"debit card, then notes and coins, both tender 1",
         scontrino({vendita, chiusura(contanti, 200), chiusura(bancomat, 300)}),
         Comandi{venduto} + commento() + Comandi{"300H1T", "200H1T"},
         {venduto, "300H1T", "200H1T"}},
        {"both cards: credit card, then debit card, then notes and coins",
         scontrino({vendita, chiusura(contanti, 100), chiusura(bancomat, 150),
                    chiusura(cartaCredito, 250)}),
         Comandi{venduto} + commento() + Comandi{"250H3T", "150H1T", "100H1T"},
         {venduto, "250H1T", "150H1T", "100H1T"}},
        {"meal tickets first, then the second line of a kind is not sent",
         scontrino(
             {vendita, chiusura(contanti, 100), chiusura(tickets, 400), chiusura(contanti, 50)}),
         Comandi{venduto} + commento() + Comandi{"400H4T", "100H1T"},
         {venduto, "400H1T", "100H1T"}},
        {"no tender line, no tender",
         scontrino({vendita}),
         Comandi{venduto} + commento(),
         {venduto}},
        {"ticket change: a non-fiscal document on the receipt width", ticket,
         vendutaPizza + commento() +
             Comandi{"1750H4T", "j", trattini, "\"Resto Ticket                2,50\"@", trattini,
                     "\"OPERATORE: CASSIERE            \"@", "\"CASSA NUM. 1\"@",
                     "\"RIFERIMENTO NUM. 125\"@", trattini, "J"},
         vendutaPizza + Comandi{"1750H1T"}},
        {"ticket change on 20 columns", largo(ticket, 20),
         vendutaPizza + commento() +
             Comandi{"1750H4T", "j", "\"--------------------\"@", "\"Resto Ticket    2,50\"@",
                     "\"--------------------\"@", "\"OPERATORE: CASSIERE            \"@",
                     "\"CASSA NUM. 1\"@", "\"RIFERIMENTO NUM. 125\"@", "\"--------------------\"@",
                     "J"},
         vendutaPizza + Comandi{"1750H1T"}},
        {"ticket change without a receipt width", largo(ticket, 0),
         vendutaPizza + commento() +
             Comandi{"1750H4T", "j", "\"\"@", "\"Resto Ticket2,50\"@", "\"\"@",
                     "\"OPERATORE: CASSIERE            \"@", "\"CASSA NUM. 1\"@",
                     "\"RIFERIMENTO NUM. 125\"@", "\"\"@", "J"},
         vendutaPizza + Comandi{"1750H1T"}},
        {"an operator of 25 characters prints 20",
         conOperatore(scontrino({vendita}), "ALESSANDRA MARIA ROSSINI!"),
         Comandi{venduto} + commento("ALESSANDRA MARIA ROS"),
         {venduto}},
        {"an operator of 5 characters prints 5 and 15 blanks",
         conOperatore(scontrino({vendita}), "ANNA "),
         Comandi{venduto} + commento("ANNA                "),
         {venduto}},
        {"no lines, nothing at all", scontrino({}), {}, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(testo(documentoXONXOFFc(c.scontrino)), testo(c.tipo1));
        EXPECT_EQ(testo(documentoXONXOFF(c.scontrino)), testo(c.tipo4));
    }
}

TEST(RicevutaSeriale, IlBloccoDellaTessera) {
    // The card line has the same text with and without the customer's name, so the cases share it.
    const QByteArray tessera = "\"TESSERA: 2000000000123\"@";
    struct Caso {
        const char* nome;
        std::optional<ClienteScontrino> cliente;
        bool stampaNome;
        QString carta;
        Comandi blocco;
    };
    // The name exercises three steps: outer blanks are trimmed, double quotes become blanks
    // because they delimit text in the protocol, and the result is cut to 30 characters.
    const ClienteScontrino rossi{"  ROSSI ", "MARIO \"SUPER\" DI QUARANTA CARATTERI E PIU", 120};
    // The block needs both a customer and a card that is not blank; lacking either, it is left out
    // entirely, closing dashes included. A customer without a balance still gets every label, and
    // the receipt's points are printed all the same.
    const Caso casi[] = {
        {"with the name",
         rossi,
         true,
         "2000000000123",
         {"\"ROSSI\"@", "\"MARIO  SUPER  DI QUARANTA CARA\"@", tessera, "\"PUNTI AD OGGI: 110\"@",
          "\"PUNTI SCONTRINO: 10\"@", "\"SALDO PUNTI: 120\"@", trattini}},
        {"without the name",
         rossi,
         false,
         "2000000000123",
         {tessera, "\"PUNTI AD OGGI: 110\"@", "\"PUNTI SCONTRINO: 10\"@", "\"SALDO PUNTI: 120\"@",
          trattini}},
        {"a balance of nothing",
         ClienteScontrino{"ROSSI", "MARIO", std::nullopt},
         false,
         "2000000000123",
         {tessera, "\"PUNTI AD OGGI: \"@", "\"PUNTI SCONTRINO: 10\"@", "\"SALDO PUNTI: \"@",
          trattini}},
        {"a short card keeps its 13 characters",
         rossi,
         false,
         "12345",
         {"\"TESSERA: 12345        \"@", "\"PUNTI AD OGGI: 110\"@", "\"PUNTI SCONTRINO: 10\"@",
          "\"SALDO PUNTI: 120\"@", trattini}},
        {"a card nobody holds", std::nullopt, true, "2000000000123", {}},
        {"no card", rossi, true, "             ", {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        IstantaneaScontrino s = scontrino({articolo("ACQUA", 1, 150, 3), chiusura(contanti, 150)});
        s.cliente = c.cliente;
        s.stampaNomeCliente = c.stampaNome;
        s.tessera = c.carta;
        // The printed receipt points are 15 - 5 = 10. The balance of 120 already contains them, so
        // the points to date are 120 - 10 = 110.
        s.puntiScontrino = 15;
        s.puntiRegalo = 5;
        // The block follows the dashes that close the comment and brings its own closing dashes,
        // so the tender comes after a separator in every case.
        const Comandi attesi =
            Comandi{"\"ACQUA\"150H3R"} + commento() + c.blocco + Comandi{"150H1T"};
        EXPECT_EQ(testo(documentoXONXOFFc(s)), testo(attesi));
        // Type "4" prints no card.
        EXPECT_EQ(testo(documentoXONXOFF(s)), testo({"\"ACQUA\"150H3R", "150H1T"}));
    }
}

TEST(RicevutaSeriale, IlBuonoAccontoTornaNellaSommaDellaStampante) {
    // A voucher lowers the total (a line discount with its text) or raises it
    // (a sale of its amount); either way the printer's sum is the receipt's
    // total, and the tenders stored for it close the fiscal receipt.
    struct Caso {
        const char* nome;
        std::int64_t buono;
        QByteArray comando;
    };
    // Two pizzas make 3500, so the totals are 3500 - 2000 = 1500 and 3500 + 500 = 4000. The sign
    // chooses the command: a negative voucher is a line discount with its text cut to 16
    // characters, a positive one a sale that keeps department 0 and fits all 19 characters into
    // the 20 allowed.
    const Caso casi[] = {
        {"a voucher that lowers the total", -2000, "2000H3M\"BUONO ACCONTO N.\"@"},
        {"a voucher that raises it", 500, "\"BUONO ACCONTO N. 12\"500H0R"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::int64_t totaleScontrino = 0;
        const IstantaneaScontrino s = scontrinoConBuono(c.buono, totaleScontrino);
        for (const Comandi& documento : {documentoXONXOFFc(s), documentoXONXOFF(s)}) {
            // Command 0 is the pizza sale and command 1 the voucher; the size is checked before
            // indexing.
            ASSERT_GE(documento.size(), 2);
            EXPECT_EQ(documento[1], c.comando);
            // The analyser reads one byte stream as a printer would, so the commands are joined
            // without separators.
            const FlussoStampante stampato = analizzaFlusso(documento.join());
            ASSERT_TRUE(stampato.valido()) << stampato.errori.join('\n').toStdString();
            ASSERT_EQ(stampato.scontrini.size(), 1);
            EXPECT_EQ(stampato.scontrini[0].totale, totaleScontrino);
            // Paid must equal the total computed by the fixture. If the voucher were missing from
            // the printer's sum, the tender would no longer match and the receipt could not
            // balance.
            EXPECT_EQ(stampato.scontrini[0].pagato, totaleScontrino);
            EXPECT_TRUE(stampato.scontrini[0].chiuso);
        }
    }
}

} // namespace
