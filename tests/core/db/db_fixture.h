#pragma once
// A temporary folder for database files, and small helpers to fill them.

#include "core/db/database.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orvella::db::prova {

class CartellaDb : public ::testing::Test {
protected:
    QString percorso(const QString& nome = QStringLiteral("dati.mdb")) const {
        return cartella_.filePath(nome);
    }

    // A new database file with the given schema.
    std::shared_ptr<Database> nuovo(std::string_view schema,
                                    const QString& nome = QStringLiteral("dati.mdb")) {
        auto db = Database::crea(percorso(nome));
        db->eseguiScript(schema);
        return db;
    }

    static QByteArray contenuto(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void scriviFile(const QString& file, const QByteArray& dati) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
    }

    QTemporaryDir cartella_;
};

} // namespace orvella::db::prova
