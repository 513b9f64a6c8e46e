-- The mailbox database caselle.mdb that the server keeps for each till: the
-- updates waiting for this till, one table per kind. The till only counts
-- the rows with flag = 1 (an update waiting); the server side writes them.
CREATE TABLE articoli (flag INTEGER);
CREATE TABLE offerte (flag INTEGER);
CREATE TABLE reparti (flag INTEGER);
CREATE TABLE tessere (flag INTEGER);
