/*
 * Checks how the till reaches the mailbox file of a server: which host names may become part of a
 * path, which path they give, whether the file is there, and how many updates wait in it. Each
 * test works in a temporary folder of its own. The current folder and the configuration folder are
 * shared by the process, so the tests that move them set them again before their temporary folder
 * is deleted.
 */
#include "core/db/database.h"
#include "installazione.h"
#include "platform/system/config.h"
#include "shell/mailbox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvella;

TEST(Mailbox, ReteCollegataFindsOnlyAnOrdinaryFile) {
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString caselle = cartella.filePath("caselle.mdb");
    const QString nascosta = cartella.filePath(".caselle.mdb");
    // Both names are created on disk, so a false result for the dotted one is about its being
    // hidden and not about its absence.
    for (const QString& nome : {caselle, nascosta}) {
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The current folder holds files, yet an empty or blank name finds none.
    const QString primaCartella = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(cartella.path()));
    const struct {
        QString percorso;
        bool atteso;
    } casi[] = {{caselle, true},
                {nascosta, false},
                {cartella.path(), false},
                {cartella.filePath("mancante.mdb"), false},
                {"", false},
                {"   ", false}};
    for (const auto& c : casi) {
        // The path is passed in, so the result depends on the argument and, for relative names, on
        // the current folder.
        EXPECT_EQ(shell::reteCollegata(c.percorso), c.atteso) << c.percorso.toStdString();
    }
    QDir::setCurrent(primaCartella);
}

TEST(Mailbox, OnlyAPlainHostNameBuildsAPath) {
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    // Pointing the configuration at an empty folder keeps a setting of the machine from changing
    // the default root checked below.
    system::impostaCartellaConf(cartella.path() + "/");
    // After trimming, a name is made of ASCII letters, digits, hyphens and dots, with no empty
    // part between dots and no hyphen at either end. Slashes, backslashes and colons are refused,
    // so the name stays a single folder of the path.
    const struct {
        const char* nome;
        bool valido;
    } casi[] = {
        {"server", true},
        {"  SERVER-1  ", true},
        {"cassa.negozio.lan", true},
        {"192.168.1.10", true},
        {"a", true},
        {"", false},
        {"   ", false},
        {"..", false},
        {".", false},
        {"server.", false},
        {".server", false},
        {"ser..ver", false},
        {"-server", false},
        {"server-", false},
        {"/srv/negozio", false},
        {"\\\\SERVER", false},
        {"C:\\dati", false},
        {"server/../etc", false},
        {"ser ver", false},
        {"serv_er", false},
        {"sèrver", false},
        {"fe80::1", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(shell::nomeServerValido(QString::fromUtf8(c.nome)), c.valido);
        // The two functions must agree: an empty path is how a refused name reaches the caller.
        EXPECT_EQ(shell::percorsoCaselle(QString::fromUtf8(c.nome), 3).isEmpty(), !c.valido);
    }
    // One part may have 63 characters and not 64. The last name has parts that all fit, yet its 4
    // * 64 + 3 = 259 characters are too many as a whole.
    EXPECT_FALSE(shell::nomeServerValido(QString(64, u'a')));
    EXPECT_TRUE(shell::nomeServerValido(QString(63, u'a') + ".b"));
    EXPECT_FALSE(shell::nomeServerValido((QString(63, u'a') + ".").repeated(4) + "abc"));

    EXPECT_EQ(shell::percorsoCaselle(" server ", 3), "/mnt/server/cassa3/caselle.mdb")
        << "the network root by default";
    // The root is looked up at each call, so the new setting already counts for the next path.
    system::scriviConf("rete/radice", cartella.filePath("rete"));
    EXPECT_EQ(shell::percorsoCaselle("server", 12),
              cartella.filePath("rete/server/cassa12/caselle.mdb"));
    system::impostaCartellaConf({});
}

TEST(Mailbox, CountsTheWaitingUpdatesWithoutWritingTheMailbox) {
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString caselle = cartella.filePath("caselle.mdb");
    ASSERT_TRUE(installazione::creaCaselle(caselle).riuscito());
    {
        // The block drops this connection before the file is made read-only and counted.
        auto db = db::Database::apri(caselle);
        // Only a flag of exactly 1 is waiting: of these five rows two count, and 0, NULL and 2 do
        // not.
        db->exec("INSERT INTO articoli (flag) VALUES (1), (1), (0), (NULL), (2)");
        db->exec("INSERT INTO offerte (flag) VALUES (1)");
        db->exec("INSERT INTO tessere (flag) VALUES (1), (1), (1)");
    }
    // The till may not write the server's file; it still counts.
    ASSERT_TRUE(QFile::setPermissions(caselle, QFileDevice::ReadOwner));
    const shell::AggiornamentiInAttesa n = shell::contaAggiornamenti(caselle);
    EXPECT_EQ(n.articoli, 2);
    EXPECT_EQ(n.offerte, 1);
    EXPECT_EQ(n.reparti, 0);
    EXPECT_EQ(n.tessere, 3);
    EXPECT_EQ(n.totale(), 6);
    // A file that is missing, or that lacks one of the tables, throws and does not count as 0, so
    // the caller can tell "nothing waiting" from "could not look".
    EXPECT_THROW(shell::contaAggiornamenti(cartella.filePath("mancante.mdb")), db::Errore);
    const QString senzaTessere = cartella.filePath("senza.mdb");
    db::Database::crea(senzaTessere)->eseguiScript("CREATE TABLE articoli (flag INTEGER);");
    EXPECT_THROW(shell::contaAggiornamenti(senzaTessere), db::Errore);
}
