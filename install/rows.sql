-- The rows that every installation comes with. Runs after schema.sql in the
-- same transaction. The set-up tool first fills the one-row table
-- temp.installazione with the moment of the installation (oggi 'YYYY-MM-DD',
-- adesso 'YYYY-MM-DD HH:MM:SS', anno), and afterwards writes the
-- supervisor's password hashes into commessi row 1 with bound values: no
-- password is ever part of this script.

-- The company-and-till record. The settings screen fills in the company;
-- until then headers print the placeholder name. No server (nomedbrete
-- Null) and no card prefix (tessera Null: every card is accepted).
INSERT INTO utenti (codutente, dscutente, ragsoc2, codfis, piva, indirizzo, cap, "località", pr,
                    "attività", note, codlis, banca, abi, cab, cc, cin, tipo, telefono1,
                    telefono2, fax, tipoporta, nrcassa, codneg, nomedbrete, tastVirt, tessera,
                    statocassa, codcommesso, statoscontrino, fatpre)
VALUES (1, 'AZIENDA DA CONFIGURARE', '', '', '', '', '', '', '',
        '', '', '', '', '', '', '', '', '', '',
        '', '', '1', 1, 0, NULL, 'S', NULL,
        'C', 0, 'C', '');

-- Device rows: printer on COM1, keyboard-mode (USB) scanner, customer display
-- of 20 characters, receipt lines of 32 characters.
INSERT INTO comunicazioni (codCom, descom, param1, param2) VALUES
    (1, 'porta seriale stampante', NULL, 1),
    (2, 'flag seriale scanner', 'N', NULL),
    (3, 'porta seriale scanner', NULL, 0),
    (4, 'larghezza display cliente', NULL, 20),
    (5, 'larghezza riga scontrino', NULL, 32);

-- Serial ports; the device of each number is set in orvella.conf
-- ([serial] COMn=...), else /dev/ttyS<n-1>.
INSERT INTO porte (codPorta, descPorta) VALUES
    (1, 'COM1'), (2, 'COM2'), (3, 'COM3'), (4, 'COM4'),
    (5, 'COM5'), (6, 'COM6'), (7, 'COM7'), (8, 'COM8');

-- Accounting years: from two years before the installation to twenty after.
WITH RECURSIVE elenco(a) AS (
    SELECT anno - 2 FROM temp.installazione
    UNION ALL
    SELECT a + 1 FROM elenco WHERE a < (SELECT anno + 20 FROM temp.installazione)
)
INSERT INTO anni (anno) SELECT a FROM elenco;

-- Operator 1, the supervisor: every right, counters at 0. The password
-- columns stay Null here; the set-up tool writes the hashes.
INSERT INTO commessi (codcommesso, dsccommesso, password, password_intera,
    archivi, chiusura_fiscale, test_cassa, vendita, articoli, clienti, offerte, iva, operatori,
    reparti, "società", dati, articoli_gestione, iva_gestione, iva_cancella, clienti_gestione,
    clienti_cancella, offerte_gestione, offerte_cancella, operatori_gestione, operatori_cancella,
    operatori_stampa, reparti_gestione, reparti_cancella, reparti_stampa, "società_gestione",
    dati_punti, dati_totale, dati_articolo, storno, sconto_articoli, annulla_scontrino, prelievo,
    acconti, cancella_riga, visualizza_totali, reso_merce, sconto_totale, sospendi_scontrino,
    versamento, fondo_cassa, ristampa_scontrino, apri_cassetto,
    tot_scontrini, tot_scontrini_annullati, tot_incasso)
VALUES (1, 'SUPERVISORE', NULL, NULL,
    1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1,
    1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1,
    1, 1, 1, 1,
    0, 0, 0);

-- Department 1: discount lines are written with it until the closing moves
-- them; fixed price 0, so its key fills the PLU keys with its articles.
INSERT INTO reparti (reparto, descrizione, iva, prezzo, fmarg, marg, incasso, "quantità", note)
VALUES (1, 'REPARTO 1', '', 0, 'N', 0, 0, 0, '');

-- The five rules, none in force: no days of validity, amounts 0.
INSERT INTO funzioni (codice, descrizione, soglia, data_in, data_fi,
                      lun, mar, mer, gio, ven, sab, dom) VALUES
    (1, 'SOGLIA PUNTI', 0, NULL, NULL, '', '', '', '', '', '', ''),
    (2, 'SCONTO TOT. %', 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (3, 'SCONTO TOT. €', 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (4, 'SCONTO ART. %', 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (5, 'SCONTO ART. €', 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);

-- Program information rows, dated with the installation and counts at 0, as
-- the general-data screen would add them.
INSERT INTO info (codInfo, descrizione, dataOra, par1)
SELECT n, d, (SELECT adesso FROM temp.installazione), 0
FROM (SELECT 1 AS n, 'CHIUSURA FISCALE' AS d UNION ALL
      SELECT 2, 'AGGIORN. ORVELLA' UNION ALL
      SELECT 3, 'ARTICOLI' UNION ALL
      SELECT 4, 'OFFERTE' UNION ALL
      SELECT 5, 'REPARTI' UNION ALL
      SELECT 6, 'COMMESSI' UNION ALL
      SELECT 7, 'TESSERE' UNION ALL
      SELECT 8, 'ALIQUOTE' UNION ALL
      SELECT 9, 'UTENTE' UNION ALL
      SELECT 10, 'INFO' UNION ALL
      SELECT 11, 'COMANDI');
