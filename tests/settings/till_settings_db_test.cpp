// The company-and-till record and the device rows as the settings screen
// reads and stores them.

#include "settings/till_settings_db.h"
#include "settings_fixture.h"

namespace orvella::test {
namespace {

using settings::ImpostazioniDaSalvare;

class ImpostazioniCassaDb : public ArchivioImpostazioni {
protected:
    static ImpostazioniDaSalvare moduloPieno() {
        ImpostazioniDaSalvare n;
        settings::DatiUtente& u = n.utente;
        u.dscutente = QString(60, u'A');
        u.ragsoc2 = QString(55, u'B');
        u.codfis = "RSSMRA80A01H501U";
        u.piva = "01234567890";
        u.indirizzo = "VIA 'O' \"NUOVA\" 3";
        u.cap = "00100";
        u.localita = "ROMA";
        u.pr = "RM";
        u.attivita = "bar@example.com";
        u.note = "riga 1\nriga 2";
        u.telefono1 = "06 1234567 int. 12";
        u.telefono2 = "";
        u.fax = "12345678901234567890";
        u.tipoporta = "3";
        u.nrcassa = 4;
        u.backup = true;
        u.nomedbrete = "  server-1  ";
        u.tastiere = false;
        u.tessera = "0401000";
        n.tipo = "X";
        n.portaStampante = 2;
        n.scannerSeriale = true;
        n.portaScanner = 3;
        return n;
    }
};

TEST_F(ImpostazioniCassaDb, ReadsTheRecordAndTheDeviceRowsAsInstalled) {
    const auto s = settings::leggiImpostazioni(*db_, 1);
    ASSERT_TRUE(s.utente.has_value());
    EXPECT_EQ(s.utente->dscutente, "AZIENDA DA CONFIGURARE");
    EXPECT_EQ(s.utente->tipoporta, "1");
    EXPECT_EQ(s.utente->nrcassa, 1);
    EXPECT_FALSE(s.utente->backup);
    EXPECT_TRUE(s.utente->nomedbrete.isEmpty());
    EXPECT_TRUE(s.utente->tastiere);
    EXPECT_TRUE(s.utente->tessera.isEmpty());
    EXPECT_EQ(s.periferiche.portaStampante, 1);
    EXPECT_FALSE(s.periferiche.scannerSeriale);
    EXPECT_EQ(s.periferiche.portaScanner, 0);

    db_->exec("UPDATE utenti SET tastVirt = NULL, tipoporta = NULL");
    db_->exec("DELETE FROM comunicazioni WHERE codCom IN (1, 3)");
    const auto t = settings::leggiImpostazioni(*db_, 1);
    EXPECT_TRUE(t.utente->tastiere) << "a Null switch shows SI";
    EXPECT_TRUE(t.utente->tipoporta.isEmpty());
    EXPECT_FALSE(t.periferiche.portaStampante.has_value());
    EXPECT_FALSE(t.periferiche.portaScanner.has_value());
    EXPECT_FALSE(settings::leggiImpostazioni(*db_, 2).utente.has_value());

    const auto porte = settings::leggiPorte(*db_);
    ASSERT_EQ(porte.size(), 8u);
    EXPECT_EQ(porte[0].codPorta, 1);
    EXPECT_EQ(porte[0].descPorta, "COM1");
    const auto anni = settings::leggiAnni(*db_);
    ASSERT_FALSE(anni.empty());
    EXPECT_TRUE(std::is_sorted(anni.begin(), anni.end()));
}

TEST_F(ImpostazioniCassaDb, StoresEveryFieldAsTheScreenHoldsIt) {
    db_->exec("UPDATE utenti SET codlis = 'L1', banca = 'BANCA', abi = '01234', cab = '56789', "
              "cc = '000000001', cin = 'X', statocassa = 'A', codcommesso = 2");
    EXPECT_TRUE(settings::salvaImpostazioni(db_, 1, moduloPieno()));
    EXPECT_EQ(testo("SELECT dscutente FROM utenti"), QString(50, u'A'));
    EXPECT_EQ(testo("SELECT ragsoc2 FROM utenti"), QString(50, u'B'));
    EXPECT_EQ(testo("SELECT indirizzo FROM utenti"), "VIA 'O' \"NUOVA\" 3");
    EXPECT_EQ(testo("SELECT note FROM utenti"), "riga 1\nriga 2");
    EXPECT_EQ(testo("SELECT telefono1 || '|' || telefono2 || '|' || fax FROM utenti"),
              "06 1234567 int. ||1234567890123456");
    EXPECT_EQ(testo("SELECT tipo || tipoporta || nrcassa || codneg || '|' || nomedbrete || '|' || "
                    "tastVirt || tessera FROM utenti"),
              "X341|server-1|N0401000");
    EXPECT_EQ(testo("SELECT codlis || banca || abi || cab || cc || cin || statocassa || "
                    "codcommesso FROM utenti"),
              "L1BANCA0123456789000000001XA2")
        << "fields the screen does not show keep their values";
    EXPECT_EQ(testo("SELECT group_concat(codCom || ':' || ifnull(param1, '-') || ':' || "
                    "ifnull(param2, '-'), ' ') FROM (SELECT * FROM comunicazioni ORDER BY codCom)"),
              "1:-:2 2:S:- 3:-:3 4:-:20 5:-:32");
}

TEST_F(ImpostazioniCassaDb, WithoutAServerThereIsNoBackUpAndABlankNameIsStoredEmpty) {
    ImpostazioniDaSalvare n = moduloPieno();
    n.utente.nomedbrete = "   ";
    n.utente.backup = true;
    n.scannerSeriale = false;
    n.portaScanner = 5;
    settings::salvaImpostazioni(db_, 1, n);
    EXPECT_EQ(testo("SELECT codneg FROM utenti"), "0");
    EXPECT_FALSE(nullo("SELECT nomedbrete FROM utenti"));
    EXPECT_EQ(testo("SELECT nomedbrete FROM utenti"), "");
    EXPECT_EQ(testo("SELECT param1 FROM comunicazioni WHERE codCom = 2"), "N");
    EXPECT_EQ(testo("SELECT param2 FROM comunicazioni WHERE codCom = 3"), "0")
        << "a USB scanner has no port";
    const auto s = settings::leggiImpostazioni(*db_, 1);
    EXPECT_FALSE(s.utente->backup);
}

TEST_F(ImpostazioniCassaDb, MissingDeviceRowsAreAddedAndAMissingRecordIsNeverAdded) {
    db_->exec("DELETE FROM comunicazioni WHERE codCom <= 3");
    db_->exec("DELETE FROM utenti");
    EXPECT_FALSE(settings::salvaImpostazioni(db_, 1, moduloPieno()));
    EXPECT_EQ(testo("SELECT count(*) FROM utenti"), "0");
    EXPECT_EQ(testo("SELECT group_concat(codCom || ':' || descom, '|') FROM (SELECT * FROM "
                    "comunicazioni WHERE codCom <= 3 ORDER BY codCom)"),
              "1:porta seriale stampante|2:flag seriale scanner|3:porta seriale scanner");
}

} // namespace
} // namespace orvella::test
