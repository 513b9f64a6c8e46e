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
        EXPECT_EQ(shell::reteCollegata(c.percorso), c.atteso) << c.percorso.toStdString();
    }
    QDir::setCurrent(primaCartella);
}
