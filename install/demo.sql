-- The demo data set: a small bar and shop. Runs after rows.sql in the same
-- transaction, with temp.installazione filled (see rows.sql). The set-up tool
-- writes the demo cashier's password hashes afterwards with bound values.
--
-- Article codes are EAN-13 with a valid check digit:
--   0000000000nnc  internal codes of the bar and pastry counter (typed as
--                  "nnc", the code box pads them with zeros)
--   8001234nnnnnc  packaged goods
--   2000nn0000000  weighed articles (type 5): the scale prints 2000nn, one
--                  digit, the price in cents in characters 8 to 12 and the
--                  check digit, e.g. 2000010012503 = 12,50
--   9000000000100  a deposit voucher (type 3), used once
-- Loyalty cards carry the shop's prefix 0401000 and a check digit.

UPDATE utenti SET
    dscutente = 'BAR BOTTEGA DEMO',
    ragsoc2 = 'DATI DI PROVA',
    codfis = '00000000000',
    piva = '00000000000',
    indirizzo = 'VIA ROMA 1',
    cap = '00100',
    "località" = 'ROMA',
    pr = 'RM',
    "attività" = 'info@example.com',
    note = 'Installazione dimostrativa: dati di prova.',
    telefono1 = '06 0000000',
    tessera = '0401000'
WHERE codutente = 1;

-- VAT rates ("00" means "none chosen" on the screens, so no rate has it).
INSERT INTO aliquote (codali, dscaliquo, dscbreve, perce) VALUES
    ('22', 'IVA 22% ORDINARIA', 'IVA 22%', 22),
    ('10', 'IVA 10% RIDOTTA', 'IVA 10%', 10),
    ('05', 'IVA 5% RIDOTTA', 'IVA 5%', 5),
    ('04', 'IVA 4% MINIMA', 'IVA 4%', 4),
    ('90', 'ESENTE IVA', 'ESENTE', 0);

-- Six departments, all with fixed price 0: a key with an empty box fills the
-- PLU keys, a key after a typed amount sells that amount.
UPDATE reparti SET descrizione = 'BAR', iva = '10' WHERE reparto = 1;
INSERT INTO reparti (reparto, descrizione, iva, prezzo, fmarg, marg, incasso, "quantità", note)
VALUES
    (2, 'PASTICCERIA', '10', 0, 'N', 0, 0, 0, ''),
    (3, 'ALIMENTARI', '04', 0, 'N', 0, 0, 0, ''),
    (4, 'BEVANDE', '22', 0, 'N', 0, 0, 0, ''),
    (5, 'GASTRONOMIA', '10', 0, 'N', 0, 0, 0, ''),
    (6, 'EDICOLA', '90', 0, 'N', 0, 0, 0, '');

-- Articles: type 1 normal, 2 gift for points (valore_app = points it costs),
-- 3 deposit voucher, 4 PLU (counter articles without a printed barcode),
-- 5 sold by weight. A negative valore_app gives that many points per unit.
INSERT INTO codean (eanare, desart, przpub, ivart, codrep, tipart, valore_app, numpro,
                    qtaEntrata, qtaUscita, giacenza, pezzi_app) VALUES
    ('0000000000017', 'CAFFE'' ESPRESSO', 1.10, 10, 1, 4, 0, 0, 0, 0, 0, 0),
    ('0000000000024', 'CAFFE'' MACCHIATO', 1.20, 10, 1, 4, 0, 0, 0, 0, 0, 0),
    ('0000000000031', 'CAPPUCCINO', 1.50, 10, 1, 4, 0, 0, 0, 0, 0, 0),
    ('0000000000048', 'CAFFE'' DECAFFEINATO', 1.30, 10, 1, 4, 0, 0, 0, 0, 0, 0),
    ('0000000000055', 'CAFFE'' D''ORZO', 1.30, 10, 1, 4, 0, 0, 0, 0, 0, 0),
    ('0000000000062', 'THE CALDO', 1.50, 10, 1, 4, 0, 0, 0, 0, 0, 0),
    ('0000000000079', 'CIOCCOLATA CALDA', 2.50, 10, 1, 4, 0, 0, 0, 0, 0, 0),
    ('0000000000086', 'SPREMUTA D''ARANCIA', 3.00, 10, 1, 4, 0, 0, 0, 0, 0, 0),
    ('0000000000093', 'APERITIVO DELLA CASA', 4.00, 10, 1, 4, 0, 0, 0, 0, 0, 0),
    ('0000000000109', 'PANINO FARCITO', 4.50, 10, 1, 4, 0, 0, 0, 0, 0, 0),
    ('0000000000116', 'TRAMEZZINO', 2.50, 10, 1, 4, 0, 0, 0, 0, 0, 0),
    ('0000000000123', 'TOAST PROSCIUTTO E FORMAGGIO', 3.00, 10, 1, 4, 0, 0, 0, 0, 0, 0),
    ('0000000000130', 'CORNETTO VUOTO', 1.20, 10, 2, 4, 0, 0, 0, 0, 0, 0),
    ('0000000000147', 'CORNETTO ALLA CREMA', 1.40, 10, 2, 4, 0, 0, 0, 0, 0, 0),
    ('0000000000154', 'CORNETTO INTEGRALE AL MIELE', 1.40, 10, 2, 4, 0, 0, 0, 0, 0, 0),
    ('0000000000161', 'BOMBOLONE', 1.50, 10, 2, 4, 0, 0, 0, 0, 0, 0),
    ('0000000000178', 'CANNOLO SICILIANO', 2.50, 10, 2, 4, 0, 0, 0, 0, 0, 0),
    ('0000000000185', 'TIRAMISU'' MONOPORZIONE', 3.50, 10, 2, 4, 0, 0, 0, 0, 0, 0),
    ('8001234000011', 'SPAGHETTI 500G', 0.99, 4, 3, 1, 0, 0, 48, 0, 48, 0),
    ('8001234000028', 'PASSATA DI POMODORO 700G', 1.29, 4, 3, 1, 0, 0, 24, 0, 24, 0),
    ('8001234000035', 'OLIO EXTRAVERGINE 1L', 8.90, 4, 3, 1, 0, 0, 12, 0, 12, 0),
    ('8001234000042', 'LATTE INTERO 1L', 1.59, 4, 3, 1, 0, 0, 24, 0, 24, 0),
    ('8001234000059', 'BISCOTTI FROLLINI 350G', 2.19, 10, 3, 1, 0, 0, 20, 0, 20, 0),
    ('8001234000066', 'CAFFE'' IN GRANI 1KG', 15.90, 22, 3, 1, -5, 0, 10, 0, 10, 0),
    ('8001234000073', 'ZUCCHERO 1KG', 1.09, 10, 3, 1, 0, 0, 20, 0, 20, 0),
    ('8001234000080', 'ACQUA NATURALE 0,5L', 0.50, 22, 4, 1, 0, 1, 96, 0, 96, 0),
    ('8001234000097', 'ACQUA FRIZZANTE 0,5L', 0.50, 22, 4, 1, 0, 0, 96, 0, 96, 0),
    ('8001234000103', 'ARANCIATA LATTINA 33CL', 1.20, 22, 4, 1, 0, 0, 48, 0, 48, 0),
    ('8001234000110', 'COLA LATTINA 33CL', 1.20, 22, 4, 1, 0, 0, 48, 0, 48, 0),
    ('8001234000127', 'BIRRA BIONDA 33CL', 1.80, 22, 4, 1, 0, 2, 48, 0, 48, 0),
    ('8001234000134', 'SUCCO DI FRUTTA ALLA PESCA', 1.30, 22, 4, 1, 0, 0, 24, 0, 24, 0),
    ('8001234000141', 'VINO ROSSO 75CL', 6.50, 22, 4, 1, 0, 0, 12, 0, 12, 0),
    ('2000010000005', 'PROSCIUTTO COTTO AL KG', 22.00, 10, 5, 5, 0, 0, 0, 0, 0, 0),
    ('2000020000002', 'PARMIGIANO REGGIANO AL KG', 28.00, 4, 5, 5, 0, 0, 0, 0, 0, 0),
    ('2000030000009', 'MORTADELLA AL KG', 16.00, 10, 5, 5, 0, 0, 0, 0, 0, 0),
    ('2000040000006', 'PANE CASARECCIO AL KG', 3.50, 4, 5, 5, 0, 0, 0, 0, 0, 0),
    ('2000050000003', 'OLIVE VERDI AL KG', 9.00, 10, 5, 5, 0, 0, 0, 0, 0, 0),
    ('8001234000158', 'QUOTIDIANO LOCALE', 1.50, 90, 6, 1, 0, 0, 20, 0, 20, 0),
    ('8001234000165', 'SETTIMANALE DI ENIGMISTICA', 2.00, 90, 6, 1, 0, 0, 10, 0, 10, 0),
    ('0000000000918', 'TAZZA DA CAFFE''', 0, 22, 1, 2, 100, 0, 10, 0, 10, 0),
    ('0000000000925', 'SHOPPER IN TELA', 0, 22, 3, 2, 250, 0, 10, 0, 10, 0),
    ('9000000000100', 'BUONO ACCONTO 10 EURO', -10.00, 90, 3, 3, 0, 0, 1, 0, 1, 0);

-- Two offers, valid from a year before the installation to five years
-- after it: a price cut on still water, and "3 for 2" on beer (every 3
-- pieces in a receipt give 1 free).
INSERT INTO offerte (offerta, descrizione, data_inizio, ora_inizio, data_fine, ora_fine, prezzo,
                     soglia, omaggio, sconto, scoval, puntif, pezzi_app, valore_app,
                     progressivo, tipo, bdator, bdat_lett, operazione)
SELECT 1, 'PROMO ACQUA NATURALE', date(oggi, '-1 year'), '00:00:00',
       date(oggi, '+5 years'), '23:59:59', 0.35, 0, 0, 0, 0, 0, 0, 0, 1, 1, NULL, adesso, 'I'
FROM temp.installazione
UNION ALL
SELECT 2, 'BIRRA PRENDI 3 PAGHI 2', date(oggi, '-1 year'), '00:00:00',
       date(oggi, '+5 years'), '23:59:59', 1.80, 3, 1, 0, 0, 0, 0, 0, 2, 1, NULL, adesso, 'I'
FROM temp.installazione;

-- Three customers with loyalty cards.
INSERT INTO clienti (codcliente, cognome, nome, codfis, piva, sconto, indirizzo, cap, citta,
                     provincia, telefono1, telefono2, email, fax, stato, tessera, puntiaccum,
                     puntiutil, puntisal, punticalc, note, sel, datanascita) VALUES
    (1, 'ROSSI', 'MARIO', '', '', 0, 'VIA GARIBALDI 10', '00100', 'ROMA', 'RM',
     '333 0000001', '', 'mario.rossi@example.com', '', 'A', '0401000000012', 150, 0, 150, 0,
     '', 'S', '1970-11-25'),
    (2, 'BIANCHI', 'LUCIA', '', '', 5, 'PIAZZA MAZZINI 3', '00100', 'ROMA', 'RM',
     '333 0000002', '', '', '', 'A', '0401000000029', 0, 0, 0, 0,
     'Sconto fisso 5% sul totale.', 'S', NULL),
    (3, 'VERDI', 'GIUSEPPE', '', '', 0, 'CORSO ITALIA 25', '00100', 'ROMA', 'RM',
     '', '', '', '', 'A', '0401000000036', 400, 0, 400, 0,
     '', 'N', NULL);

-- The cashier: sales and the drawer documents that bring money in; discounts,
-- withdrawals, annulments, reprints, totals, the drawer key and the archives
-- ask for the supervisor.
INSERT INTO commessi (codcommesso, dsccommesso, vendita, articoli, clienti, sospendi_scontrino,
                      versamento, fondo_cassa, cancella_riga,
                      tot_scontrini, tot_scontrini_annullati, tot_incasso)
VALUES (2, 'CASSIERE', 1, 1, 1, 1, 1, 1, 1, 0, 0, 0);

-- Loyalty points in force: one point for every 10 euro of a receipt, doubled
-- on Saturdays; the article discount keys are on (amount typed at the key).
UPDATE funzioni SET
    data_in = (SELECT date(oggi, '-1 year') FROM temp.installazione),
    data_fi = (SELECT date(oggi, '+5 years') FROM temp.installazione);
UPDATE funzioni SET soglia = 10, sab = 'P' WHERE codice = 1;
