-- The till database dati.mdb: every table, key and index. The set-up tool runs
-- this script once, inside the transaction that creates a new installation;
-- the running program creates no table.
--
-- Conventions shared with the record-set layer:
--   VARCHAR(n)  text of at most n characters (longer values are cut to n)
--   TEXT        text without a width (notes, password hashes)
--   REAL        amounts in euro rounded to the cent, quantities, points
--   INTEGER     whole numbers; rights are 0/1 (1 = allowed)
--   dates and times are ISO 8601 text: 'YYYY-MM-DD', 'HH:MM:SS' or both
--   joined by a blank
-- Column names keep their Italian spelling; the accented ones are quoted.

-- The single company-and-till record (codutente = 1).
CREATE TABLE utenti (
    codutente      INTEGER PRIMARY KEY,
    dscutente      VARCHAR(50),
    ragsoc2        VARCHAR(50),
    codfis         VARCHAR(16),
    piva           VARCHAR(11),
    indirizzo      VARCHAR(30),
    cap            VARCHAR(5),
    "località"     VARCHAR(20),
    pr             VARCHAR(2),
    "attività"     VARCHAR(30),
    note           TEXT,
    codlis         VARCHAR(10),
    banca          VARCHAR(50),
    abi            VARCHAR(5),
    cab            VARCHAR(5),
    cc             VARCHAR(12),
    cin            VARCHAR(1),
    tipo           VARCHAR(1),
    telefono1      VARCHAR(16),
    telefono2      VARCHAR(16),
    fax            VARCHAR(16),
    tipoporta      VARCHAR(1),
    nrcassa        INTEGER,
    codneg         INTEGER,
    nomedbrete     VARCHAR(255),
    tastVirt       VARCHAR(1),
    tessera        VARCHAR(7),
    statocassa     VARCHAR(1),
    codcommesso    INTEGER,
    statoscontrino VARCHAR(1),
    fatpre         VARCHAR(50)
);
CREATE UNIQUE INDEX codutente ON utenti (codutente);

-- Device parameters, one row per codCom (1 printer port, 2 serial scanner
-- "S"/"N", 3 scanner port, 4 customer-display width, 5 receipt width).
CREATE TABLE comunicazioni (
    codCom INTEGER PRIMARY KEY,
    descom VARCHAR(50),
    param1 VARCHAR(1),
    param2 INTEGER
);

-- Serial ports offered by the settings screen (read in table order).
CREATE TABLE porte (
    codPorta  INTEGER PRIMARY KEY,
    descPorta VARCHAR(30)
);

-- Accounting years offered by the settings screen.
CREATE TABLE anni (
    anno INTEGER PRIMARY KEY
);

-- Operators: name, the two password hashes, 43 rights and the counters that
-- the sales screen adds to. `password` holds the hash of the 10-character
-- login form, `password_intera` the hash of the whole text.
CREATE TABLE commessi (
    codcommesso             INTEGER PRIMARY KEY,
    dsccommesso             VARCHAR(30),
    password                TEXT,
    password_intera         TEXT,
    archivi                 INTEGER DEFAULT 0,
    chiusura_fiscale        INTEGER DEFAULT 0,
    test_cassa              INTEGER DEFAULT 0,
    vendita                 INTEGER DEFAULT 0,
    articoli                INTEGER DEFAULT 0,
    clienti                 INTEGER DEFAULT 0,
    offerte                 INTEGER DEFAULT 0,
    iva                     INTEGER DEFAULT 0,
    operatori               INTEGER DEFAULT 0,
    reparti                 INTEGER DEFAULT 0,
    "società"               INTEGER DEFAULT 0,
    dati                    INTEGER DEFAULT 0,
    articoli_gestione       INTEGER DEFAULT 0,
    iva_gestione            INTEGER DEFAULT 0,
    iva_cancella            INTEGER DEFAULT 0,
    clienti_gestione        INTEGER DEFAULT 0,
    clienti_cancella        INTEGER DEFAULT 0,
    offerte_gestione        INTEGER DEFAULT 0,
    offerte_cancella        INTEGER DEFAULT 0,
    operatori_gestione      INTEGER DEFAULT 0,
    operatori_cancella      INTEGER DEFAULT 0,
    operatori_stampa        INTEGER DEFAULT 0,
    reparti_gestione        INTEGER DEFAULT 0,
    reparti_cancella        INTEGER DEFAULT 0,
    reparti_stampa          INTEGER DEFAULT 0,
    "società_gestione"      INTEGER DEFAULT 0,
    dati_punti              INTEGER DEFAULT 0,
    dati_totale             INTEGER DEFAULT 0,
    dati_articolo           INTEGER DEFAULT 0,
    storno                  INTEGER DEFAULT 0,
    sconto_articoli         INTEGER DEFAULT 0,
    annulla_scontrino       INTEGER DEFAULT 0,
    prelievo                INTEGER DEFAULT 0,
    acconti                 INTEGER DEFAULT 0,
    cancella_riga           INTEGER DEFAULT 0,
    visualizza_totali       INTEGER DEFAULT 0,
    reso_merce              INTEGER DEFAULT 0,
    sconto_totale           INTEGER DEFAULT 0,
    sospendi_scontrino      INTEGER DEFAULT 0,
    versamento              INTEGER DEFAULT 0,
    fondo_cassa             INTEGER DEFAULT 0,
    ristampa_scontrino      INTEGER DEFAULT 0,
    apri_cassetto           INTEGER DEFAULT 0,
    tot_scontrini           INTEGER DEFAULT 0,
    tot_scontrini_annullati INTEGER DEFAULT 0,
    tot_incasso             REAL DEFAULT 0
);
CREATE UNIQUE INDEX codcommesso ON commessi (codcommesso);
CREATE INDEX commessi_dsccommesso ON commessi (dsccommesso);

-- Customers and their loyalty cards.
CREATE TABLE clienti (
    codcliente  INTEGER PRIMARY KEY,
    cognome     VARCHAR(50),
    nome        VARCHAR(50),
    codfis      VARCHAR(16),
    piva        VARCHAR(11),
    sconto      REAL,
    indirizzo   VARCHAR(50),
    cap         VARCHAR(5),
    citta       VARCHAR(20),
    provincia   VARCHAR(2),
    telefono1   VARCHAR(20),
    telefono2   VARCHAR(20),
    email       VARCHAR(35),
    fax         VARCHAR(20),
    stato       VARCHAR(1),
    tessera     VARCHAR(13),
    puntiaccum  REAL,
    puntiutil   REAL,
    puntisal    REAL,
    punticalc   REAL,
    note        TEXT,
    sel         VARCHAR(1),
    datanascita TEXT
);
CREATE INDEX clienti_tessera ON clienti (tessera);
CREATE INDEX clienti_cognome_nome ON clienti (cognome, nome);
CREATE INDEX clienti_piva ON clienti (piva);
CREATE INDEX clienti_indirizzo ON clienti (indirizzo);

-- Articles, key eanare (13 characters). Incasso and Quantità are selected
-- by the article sales consultation and written by nobody.
CREATE TABLE codean (
    eanare      VARCHAR(13) NOT NULL PRIMARY KEY,
    desart      VARCHAR(50),
    przpub      REAL,
    ivart       INTEGER,
    codrep      INTEGER,
    tipart      INTEGER,
    valore_app  REAL,
    numpro      INTEGER,
    qtaEntrata  REAL DEFAULT 0,
    qtaUscita   REAL DEFAULT 0,
    giacenza    REAL DEFAULT 0,
    pezzi_app   INTEGER DEFAULT 0,
    Incasso     REAL,
    "Quantità"  REAL
);
CREATE INDEX codean_codrep_desart ON codean (codrep, desart);
CREATE INDEX codean_desart ON codean (desart);
CREATE INDEX codean_numpro ON codean (numpro);

-- The text index of the article searches: every run of three characters of
-- each code and description, so that "the code (or the description) holds
-- this text" finds its rows without reading the catalogue. Its rows carry the
-- article's rowid; the triggers keep it with every writer of codean. A
-- search always tests the article's own text too, so an index that is
-- behind (after a VACUUM, which may renumber rowids) can only miss rows:
-- "DELETE FROM codean_testo;" then
-- "INSERT INTO codean_testo (rowid, eanare, desart) SELECT rowid, eanare,
-- desart FROM codean;" rebuilds it.
CREATE VIRTUAL TABLE codean_testo USING fts5(eanare, desart, tokenize = 'trigram');
CREATE TRIGGER codean_testo_nuovo AFTER INSERT ON codean BEGIN
    INSERT OR REPLACE INTO codean_testo (rowid, eanare, desart)
    VALUES (new.rowid, new.eanare, new.desart);
END;
CREATE TRIGGER codean_testo_via AFTER DELETE ON codean BEGIN
    DELETE FROM codean_testo WHERE rowid = old.rowid;
END;
CREATE TRIGGER codean_testo_cambio AFTER UPDATE OF eanare, desart ON codean BEGIN
    INSERT OR REPLACE INTO codean_testo (rowid, eanare, desart)
    VALUES (new.rowid, new.eanare, new.desart);
END;

-- Departments with their cumulated takings and quantity.
CREATE TABLE reparti (
    reparto     INTEGER PRIMARY KEY,
    descrizione VARCHAR(35),
    iva         VARCHAR(2),
    prezzo      REAL,
    fmarg       VARCHAR(1),
    marg        REAL,
    incasso     REAL DEFAULT 0,
    "quantità"  REAL DEFAULT 0,
    note        TEXT
);
CREATE INDEX reparti_descrizione ON reparti (descrizione);

-- VAT rates, key codali (two digits).
CREATE TABLE aliquote (
    codali    VARCHAR(2) NOT NULL PRIMARY KEY,
    dscaliquo VARCHAR(35),
    dscbreve  VARCHAR(35),
    perce     REAL
);
CREATE INDEX aliquote_dscaliquo ON aliquote (dscaliquo);

-- Offers; the articles of an offer point at it with codean.numpro.
CREATE TABLE offerte (
    offerta     INTEGER PRIMARY KEY,
    descrizione VARCHAR(50),
    data_inizio TEXT,
    ora_inizio  TEXT,
    data_fine   TEXT,
    ora_fine    TEXT,
    prezzo      REAL,
    soglia      REAL,
    omaggio     REAL,
    sconto      REAL,
    scoval      REAL,
    puntif      REAL,
    pezzi_app   INTEGER DEFAULT 0,
    valore_app  INTEGER DEFAULT 0,
    progressivo INTEGER,
    tipo        INTEGER,
    bdator      TEXT,
    bdat_lett   VARCHAR(30),
    operazione  VARCHAR(1)
);
CREATE INDEX offerte_data_fine ON offerte (data_fine);
CREATE INDEX offerte_descrizione ON offerte (descrizione);

-- The pieces of each offer counted toward its threshold, one row per receipt
-- (bannoc, bnumer) and offer: a suspended receipt keeps its own count. Written
-- by the sale engine only.
CREATE TABLE offerte_scontrino (
    bannoc      INTEGER NOT NULL,
    bnumer      INTEGER NOT NULL,
    offerta     INTEGER NOT NULL,
    pezzi_app   REAL DEFAULT 0,
    PRIMARY KEY (bannoc, bnumer, offerta)
);

-- Loyalty-point and preset-discount rules, codice 1 to 5.
CREATE TABLE funzioni (
    codice      INTEGER PRIMARY KEY,
    descrizione VARCHAR(20),
    soglia      REAL,
    data_in     TEXT,
    data_fi     TEXT,
    lun         VARCHAR(1),
    mar         VARCHAR(1),
    mer         VARCHAR(1),
    gio         VARCHAR(1),
    ven         VARCHAR(1),
    sab         VARCHAR(1),
    dom         VARCHAR(1)
);

-- Program information, codInfo 1 to 11.
CREATE TABLE info (
    codInfo     INTEGER PRIMARY KEY,
    descrizione VARCHAR(20),
    dataOra     TEXT,
    par1        INTEGER
);

-- Till totals, one row per till; rebuilt whole from the journal's sums.
CREATE TABLE totali (
    nrcassa       INTEGER PRIMARY KEY,
    contanti      REAL DEFAULT 0,
    bancomat      REAL DEFAULT 0,
    carte         REAL DEFAULT 0,
    tickets       REAL DEFAULT 0,
    prelievi      REAL DEFAULT 0,
    versamenti    REAL DEFAULT 0,
    acconti       REAL DEFAULT 0,
    apertura      REAL DEFAULT 0,
    restoTicket   REAL DEFAULT 0,
    rientroTicket REAL DEFAULT 0,
    saldo         REAL DEFAULT 0
);

-- The journal of the receipts not yet archived by a fiscal closing: one row
-- per sale, discount, total, tender and drawer line. No key: a line is
-- (bannoc, bnumer, bns); the record sets address rows by rowid.
CREATE TABLE movimenti (
    bns         INTEGER,
    bannoc      INTEGER,
    bnumer      INTEGER,
    bdator      TEXT,
    bora        TEXT,
    prezzo      REAL,
    quantita    REAL,
    codutente   INTEGER,
    tiporecord  INTEGER,
    totrig      REAL,
    sconto      INTEGER,
    descrizione VARCHAR(50),
    desoff      VARCHAR(50),
    codofferta  INTEGER,
    codrep      INTEGER,
    desrep      VARCHAR(35),
    eanrig      VARCHAR(13),
    operatore   INTEGER,
    tessera     VARCHAR(13),
    progressivo INTEGER,
    bflag3      VARCHAR(1),
    bflag1      VARCHAR(1),
    bflag2      VARCHAR(1),
    numcassa    INTEGER
);
CREATE INDEX movimenti_scontrino ON movimenti (bannoc, bnumer, bns);
CREATE INDEX movimenti_aperti ON movimenti (bannoc, bflag3);
CREATE INDEX movimenti_sospesi ON movimenti (bannoc, bflag2);
CREATE INDEX movimenti_progressivo ON movimenti (bdator, progressivo, bns);
CREATE INDEX movimenti_tipo ON movimenti (tiporecord, bdator);

-- The journal's sums for the till totals, by year, till record and kind, in
-- cents: the lines of a kind above 10 with an amount, not annulled. The
-- triggers below move them with every write to movimenti, in the same
-- transaction and whichever program writes, so no close reads the journal.
CREATE TABLE somme_giornale (
    bannoc      INTEGER,
    codutente   INTEGER,
    tiporecord  INTEGER,
    centesimi   INTEGER NOT NULL,
    PRIMARY KEY (bannoc, codutente, tiporecord)
);
CREATE TRIGGER somme_giornale_inserita AFTER INSERT ON movimenti
WHEN NEW.tiporecord > 10 AND NEW.totrig IS NOT NULL AND NEW.bflag1 IS NOT 'A'
BEGIN
    INSERT INTO somme_giornale VALUES (NEW.bannoc, NEW.codutente, NEW.tiporecord,
                                       CAST(round(NEW.totrig * 100) AS INTEGER))
    ON CONFLICT (bannoc, codutente, tiporecord)
    DO UPDATE SET centesimi = centesimi + excluded.centesimi;
END;
CREATE TRIGGER somme_giornale_tolta AFTER DELETE ON movimenti
WHEN OLD.tiporecord > 10 AND OLD.totrig IS NOT NULL AND OLD.bflag1 IS NOT 'A'
BEGIN
    INSERT INTO somme_giornale VALUES (OLD.bannoc, OLD.codutente, OLD.tiporecord,
                                       -CAST(round(OLD.totrig * 100) AS INTEGER))
    ON CONFLICT (bannoc, codutente, tiporecord)
    DO UPDATE SET centesimi = centesimi + excluded.centesimi;
END;
CREATE TRIGGER somme_giornale_prima AFTER UPDATE OF bannoc, codutente, tiporecord, totrig, bflag1
ON movimenti
WHEN OLD.tiporecord > 10 AND OLD.totrig IS NOT NULL AND OLD.bflag1 IS NOT 'A'
BEGIN
    INSERT INTO somme_giornale VALUES (OLD.bannoc, OLD.codutente, OLD.tiporecord,
                                       -CAST(round(OLD.totrig * 100) AS INTEGER))
    ON CONFLICT (bannoc, codutente, tiporecord)
    DO UPDATE SET centesimi = centesimi + excluded.centesimi;
END;
CREATE TRIGGER somme_giornale_dopo AFTER UPDATE OF bannoc, codutente, tiporecord, totrig, bflag1
ON movimenti
WHEN NEW.tiporecord > 10 AND NEW.totrig IS NOT NULL AND NEW.bflag1 IS NOT 'A'
BEGIN
    INSERT INTO somme_giornale VALUES (NEW.bannoc, NEW.codutente, NEW.tiporecord,
                                       CAST(round(NEW.totrig * 100) AS INTEGER))
    ON CONFLICT (bannoc, codutente, tiporecord)
    DO UPDATE SET centesimi = centesimi + excluded.centesimi;
END;

-- The loyalty points of a closed receipt with a card, as its close posted
-- them: earned, spent on gifts, and the card's balance after the receipt.
-- Written in the close's transaction; the fiscal receipt and its reprint
-- print these, not the values of the moment.
CREATE TABLE punti_scontrino (
    bannoc      INTEGER NOT NULL,
    bnumer      INTEGER NOT NULL,
    guadagnati  INTEGER NOT NULL,
    usati       INTEGER NOT NULL,
    saldo       REAL,
    PRIMARY KEY (bannoc, bnumer)
);

-- What the till knows of its printer, one row per till record: troncato 1
-- when the last fiscal document reached the printer only in part (the
-- printer may hold a receipt open), until a fiscal receipt or the
-- force-close is sent whole.
CREATE TABLE stato_stampa (
    codutente   INTEGER PRIMARY KEY,
    troncato    INTEGER NOT NULL DEFAULT 0
);

-- The documents closed and not yet sent whole to the printer, each a row
-- until its send goes through whole: a fiscal receipt ('S') marked in its
-- close's transaction, a withdrawal ('P'), deposit ('V') or float ('F') in
-- the transaction that closes its lines. ordine is the order of their closes,
-- the order the trouble panel prints them in. fallito 1: the last send ended
-- without going out whole; 0: the send has not ended, so at a later start the
-- till stopped during it and the operator checks the paper.
CREATE TABLE documenti_da_stampare (
    ordine      INTEGER PRIMARY KEY,
    codutente   INTEGER NOT NULL,
    bannoc      INTEGER NOT NULL,
    bnumer      INTEGER NOT NULL,
    documento   VARCHAR(1) NOT NULL CHECK (documento IN ('S', 'P', 'V', 'F')),
    fallito     INTEGER NOT NULL DEFAULT 0,
    UNIQUE (codutente, bannoc, bnumer)
);

-- Journal rows of earlier fiscal closings: the same columns, filled by the
-- fiscal-closing program and only read here.
CREATE TABLE venmo (
    bns         INTEGER,
    bannoc      INTEGER,
    bnumer      INTEGER,
    bdator      TEXT,
    bora        TEXT,
    prezzo      REAL,
    quantita    REAL,
    codutente   INTEGER,
    tiporecord  INTEGER,
    totrig      REAL,
    sconto      INTEGER,
    descrizione VARCHAR(50),
    desoff      VARCHAR(50),
    codofferta  INTEGER,
    codrep      INTEGER,
    desrep      VARCHAR(35),
    eanrig      VARCHAR(13),
    operatore   INTEGER,
    tessera     VARCHAR(13),
    progressivo INTEGER,
    bflag3      VARCHAR(1),
    bflag1      VARCHAR(1),
    bflag2      VARCHAR(1),
    numcassa    INTEGER
);
CREATE INDEX venmo_progressivo ON venmo (bdator, progressivo, bns);
CREATE INDEX venmo_scontrino ON venmo (bannoc, bnumer, bns);
-- The receipt archive lists the total lines (kind 13) by day, operator or
-- neither, latest time first; the takings read a period's sale lines.
CREATE INDEX venmo_tipo ON venmo (tiporecord, bdator, bora);
CREATE INDEX venmo_operatore ON venmo (tiporecord, operatore, bora);
CREATE INDEX venmo_ora ON venmo (tiporecord, bora);

-- The receipt archive's count and sum of the receipts of earlier closings,
-- by day and operator: the total lines (kind 13) of venmo, their amounts in
-- cents. The triggers below move them with every write to venmo, in the same
-- transaction and whichever program writes (the fiscal closing), so that the
-- archive never sums a table that grows without end.
CREATE TABLE somme_archivio (
    bdator      TEXT,
    operatore   INTEGER,
    scontrini   INTEGER NOT NULL,
    centesimi   INTEGER NOT NULL
);
CREATE INDEX somme_archivio_giorno ON somme_archivio (bdator, operatore);
CREATE INDEX somme_archivio_operatore ON somme_archivio (operatore, bdator);
CREATE TRIGGER somme_archivio_inserita AFTER INSERT ON venmo
WHEN NEW.tiporecord = 13
BEGIN
    INSERT INTO somme_archivio SELECT NEW.bdator, NEW.operatore, 0, 0
    WHERE NOT EXISTS (SELECT 1 FROM somme_archivio
                      WHERE bdator IS NEW.bdator AND operatore IS NEW.operatore);
    UPDATE somme_archivio SET scontrini = scontrini + 1,
        centesimi = centesimi + CAST(round(coalesce(NEW.prezzo, 0) * 100) AS INTEGER)
    WHERE bdator IS NEW.bdator AND operatore IS NEW.operatore;
END;
CREATE TRIGGER somme_archivio_tolta AFTER DELETE ON venmo
WHEN OLD.tiporecord = 13
BEGIN
    UPDATE somme_archivio SET scontrini = scontrini - 1,
        centesimi = centesimi - CAST(round(coalesce(OLD.prezzo, 0) * 100) AS INTEGER)
    WHERE bdator IS OLD.bdator AND operatore IS OLD.operatore;
END;
CREATE TRIGGER somme_archivio_prima AFTER UPDATE OF tiporecord, bdator, operatore, prezzo
ON venmo
WHEN OLD.tiporecord = 13
BEGIN
    UPDATE somme_archivio SET scontrini = scontrini - 1,
        centesimi = centesimi - CAST(round(coalesce(OLD.prezzo, 0) * 100) AS INTEGER)
    WHERE bdator IS OLD.bdator AND operatore IS OLD.operatore;
END;
CREATE TRIGGER somme_archivio_dopo AFTER UPDATE OF tiporecord, bdator, operatore, prezzo
ON venmo
WHEN NEW.tiporecord = 13
BEGIN
    INSERT INTO somme_archivio SELECT NEW.bdator, NEW.operatore, 0, 0
    WHERE NOT EXISTS (SELECT 1 FROM somme_archivio
                      WHERE bdator IS NEW.bdator AND operatore IS NEW.operatore);
    UPDATE somme_archivio SET scontrini = scontrini + 1,
        centesimi = centesimi + CAST(round(coalesce(NEW.prezzo, 0) * 100) AS INTEGER)
    WHERE bdator IS NEW.bdator AND operatore IS NEW.operatore;
END;
-- The same by operator over every day, moved with the sums by day.
CREATE TABLE somme_archivio_operatori (
    operatore   INTEGER,
    scontrini   INTEGER NOT NULL,
    centesimi   INTEGER NOT NULL
);
CREATE UNIQUE INDEX somme_archivio_operatori_chiave ON somme_archivio_operatori (operatore);
CREATE TRIGGER somme_archivio_operatori_inserita AFTER INSERT ON somme_archivio
BEGIN
    INSERT INTO somme_archivio_operatori SELECT NEW.operatore, 0, 0
    WHERE NOT EXISTS (SELECT 1 FROM somme_archivio_operatori WHERE operatore IS NEW.operatore);
    UPDATE somme_archivio_operatori SET scontrini = scontrini + NEW.scontrini,
        centesimi = centesimi + NEW.centesimi
    WHERE operatore IS NEW.operatore;
END;
CREATE TRIGGER somme_archivio_operatori_tolta AFTER DELETE ON somme_archivio
BEGIN
    UPDATE somme_archivio_operatori SET scontrini = scontrini - OLD.scontrini,
        centesimi = centesimi - OLD.centesimi
    WHERE operatore IS OLD.operatore;
END;
CREATE TRIGGER somme_archivio_operatori_prima AFTER UPDATE ON somme_archivio
BEGIN
    UPDATE somme_archivio_operatori SET scontrini = scontrini - OLD.scontrini,
        centesimi = centesimi - OLD.centesimi
    WHERE operatore IS OLD.operatore;
END;
CREATE TRIGGER somme_archivio_operatori_dopo AFTER UPDATE ON somme_archivio
BEGIN
    INSERT INTO somme_archivio_operatori SELECT NEW.operatore, 0, 0
    WHERE NOT EXISTS (SELECT 1 FROM somme_archivio_operatori WHERE operatore IS NEW.operatore);
    UPDATE somme_archivio_operatori SET scontrini = scontrini + NEW.scontrini,
        centesimi = centesimi + NEW.centesimi
    WHERE operatore IS NEW.operatore;
END;
