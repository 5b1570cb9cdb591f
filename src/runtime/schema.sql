-- The two databases of the site, one source for the site set-up and the
-- tests. A line "-- database: NAME" starts the tables of one database file:
-- "site" (named by the setting DB) and "keyword" (named by QDB).
--
-- Conventions:
-- * Tables are STRICT, so a value of the wrong type is refused, not stored.
-- * id is the counter the database assigns; AUTOINCREMENT keeps it growing
--   (an id is never given again), so "order by id desc" is newest first.
-- * Text compares without regard to letter case (COLLATE NOCASE), except
--   the password digest, which is compared exactly.
-- * Dates are TEXT columns named "time" or ending in "_time", holding
--   'YYYY-MM-DD HH:MM:SS' (they sort and compare as text in time order);
--   the database access layer reads them as dates.
-- * Length limits are the largest that the writing pages produce.
--
-- A line "-- aids: NAME" starts the indexes that only speed the pages up
-- (they change no result). A new file gets them with its tables; a file
-- laid out before they existed gets them on its first open (the database
-- layer runs the section once, in one transaction, and records it in
-- user_version). So every statement there must work on a full database.

-- database: site

CREATE TABLE admin (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  username TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  password TEXT NOT NULL DEFAULT '' CHECK (length(password) <= 16),
  login_ip TEXT COLLATE NOCASE,
  login_time TEXT CHECK (login_time IS NULL OR login_time GLOB
    '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]')
) STRICT;
CREATE INDEX admin_username ON admin (username);

CREATE TABLE sort (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  sort TEXT COLLATE NOCASE,
  sort_id INTEGER NOT NULL DEFAULT 0,
  alphabetical_id INTEGER NOT NULL DEFAULT 0
) STRICT;
CREATE INDEX sort_children ON sort (sort_id, alphabetical_id);

CREATE TABLE alphabetical (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  alphabetical TEXT COLLATE NOCASE
) STRICT;

CREATE TABLE db (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  title TEXT COLLATE NOCASE CHECK (length(title) <= 100),
  content TEXT COLLATE NOCASE CHECK (length(content) <= 150),
  url TEXT COLLATE NOCASE CHECK (length(url) <= 255),
  image TEXT COLLATE NOCASE DEFAULT NULL,
  source TEXT COLLATE NOCASE,
  source_url TEXT COLLATE NOCASE CHECK (length(source_url) <= 255),
  click INTEGER NOT NULL DEFAULT 0,
  -- A record added by hand is dated today, without time of day, like the
  -- records the gatherers store.
  time TEXT DEFAULT (date('now', 'localtime') || ' 00:00:00') CHECK (time IS NULL OR time GLOB
    '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]')
) STRICT;
-- The duplicate test looks up every gathered address.
CREATE INDEX db_url ON db (url);

CREATE TABLE gather_list_web (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  web TEXT COLLATE NOCASE,
  url TEXT COLLATE NOCASE,
  gather_url TEXT COLLATE NOCASE,
  next_page TEXT COLLATE NOCASE,
  charset TEXT COLLATE NOCASE,
  error_html TEXT COLLATE NOCASE,
  cyc_border TEXT COLLATE NOCASE,
  cyc_border_sn TEXT COLLATE NOCASE,
  image_start TEXT COLLATE NOCASE,
  image_end TEXT COLLATE NOCASE,
  url_start TEXT COLLATE NOCASE,
  url_end TEXT COLLATE NOCASE,
  url_filtration TEXT COLLATE NOCASE,
  v_url TEXT COLLATE NOCASE,
  title_start TEXT COLLATE NOCASE,
  title_end TEXT COLLATE NOCASE,
  title_filtration TEXT COLLATE NOCASE,
  content_start TEXT COLLATE NOCASE,
  content_end TEXT COLLATE NOCASE,
  content_filtration TEXT COLLATE NOCASE
) STRICT;

CREATE TABLE gather_id_web (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  web TEXT COLLATE NOCASE,
  url TEXT COLLATE NOCASE,
  gather_url TEXT COLLATE NOCASE,
  charset TEXT COLLATE NOCASE,
  error_html TEXT COLLATE NOCASE,
  title_start TEXT COLLATE NOCASE,
  title_end TEXT COLLATE NOCASE,
  content_start TEXT COLLATE NOCASE,
  content_end TEXT COLLATE NOCASE,
  range TEXT COLLATE NOCASE NOT NULL DEFAULT ''
) STRICT;

-- aids: site

-- COUNT(*) takes the narrowest index there is; one on id alone is a tenth
-- of the table's size. The database layer also walks it to find where a
-- deep page starts.
CREATE INDEX IF NOT EXISTS db_id ON db (id);
-- A LIKE of two characters cannot use the trigram index: its scan reads
-- this copy of the titles, newest first, instead of the whole table. The
-- database layer looks for indexes named TABLE_id_COLUMN.
CREATE INDEX IF NOT EXISTS db_id_title ON db (id, title);

-- Trigram indexes of the searched texts, named TABLE_COLUMN_trigram, with
-- their lists of trigrams, TABLE_COLUMN_trigram_terms: the database layer
-- looks for them and takes their rows as candidates for a LIKE '%...%' on
-- that column, which it still evaluates on every candidate. Each text is
-- indexed with two characters U+0001 after it, so that every character of
-- it begins a trigram: a pattern of one or two characters finds its
-- candidates through the trigrams that begin with it. They hold no copy of
-- the text (content '') and keep only row ids (detail none). The triggers
-- keep them in step with every write, whoever makes it; a delete names the
-- text exactly as it was indexed.
CREATE VIRTUAL TABLE IF NOT EXISTS db_title_trigram USING fts5(title, content='',
  tokenize='trigram', detail='none', columnsize=0);
CREATE VIRTUAL TABLE IF NOT EXISTS db_title_trigram_terms USING fts5vocab(db_title_trigram, 'row');
INSERT INTO db_title_trigram (rowid, title) SELECT id, title || char(1, 1) FROM db;
CREATE VIRTUAL TABLE IF NOT EXISTS db_content_trigram USING fts5(content, content='',
  tokenize='trigram', detail='none', columnsize=0);
CREATE VIRTUAL TABLE IF NOT EXISTS db_content_trigram_terms USING fts5vocab(db_content_trigram, 'row');
INSERT INTO db_content_trigram (rowid, content) SELECT id, content || char(1, 1) FROM db;
CREATE VIRTUAL TABLE IF NOT EXISTS db_url_trigram USING fts5(url, content='',
  tokenize='trigram', detail='none', columnsize=0);
CREATE VIRTUAL TABLE IF NOT EXISTS db_url_trigram_terms USING fts5vocab(db_url_trigram, 'row');
INSERT INTO db_url_trigram (rowid, url) SELECT id, url || char(1, 1) FROM db;

CREATE TRIGGER IF NOT EXISTS db_trigram_insert AFTER INSERT ON db BEGIN
  INSERT INTO db_title_trigram (rowid, title) VALUES (new.id, new.title || char(1, 1));
  INSERT INTO db_content_trigram (rowid, content) VALUES (new.id, new.content || char(1, 1));
  INSERT INTO db_url_trigram (rowid, url) VALUES (new.id, new.url || char(1, 1));
END;
CREATE TRIGGER IF NOT EXISTS db_trigram_delete AFTER DELETE ON db BEGIN
  INSERT INTO db_title_trigram (db_title_trigram, rowid, title)
    VALUES ('delete', old.id, old.title || char(1, 1));
  INSERT INTO db_content_trigram (db_content_trigram, rowid, content)
    VALUES ('delete', old.id, old.content || char(1, 1));
  INSERT INTO db_url_trigram (db_url_trigram, rowid, url)
    VALUES ('delete', old.id, old.url || char(1, 1));
END;
CREATE TRIGGER IF NOT EXISTS db_trigram_title AFTER UPDATE OF id, title ON db BEGIN
  INSERT INTO db_title_trigram (db_title_trigram, rowid, title)
    VALUES ('delete', old.id, old.title || char(1, 1));
  INSERT INTO db_title_trigram (rowid, title) VALUES (new.id, new.title || char(1, 1));
END;
CREATE TRIGGER IF NOT EXISTS db_trigram_content AFTER UPDATE OF id, content ON db BEGIN
  INSERT INTO db_content_trigram (db_content_trigram, rowid, content)
    VALUES ('delete', old.id, old.content || char(1, 1));
  INSERT INTO db_content_trigram (rowid, content) VALUES (new.id, new.content || char(1, 1));
END;
CREATE TRIGGER IF NOT EXISTS db_trigram_url AFTER UPDATE OF id, url ON db BEGIN
  INSERT INTO db_url_trigram (db_url_trigram, rowid, url)
    VALUES ('delete', old.id, old.url || char(1, 1));
  INSERT INTO db_url_trigram (rowid, url) VALUES (new.id, new.url || char(1, 1));
END;
PRAGMA user_version = 1;

-- database: keyword

CREATE TABLE keyword (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  keyword TEXT COLLATE NOCASE,
  hot INTEGER NOT NULL DEFAULT 0
) STRICT;

-- aids: keyword

-- As for table db: the count and the deep pages walk the id index, and
-- the filter takes its candidates from the trigram index.
CREATE INDEX IF NOT EXISTS keyword_id ON keyword (id);
CREATE VIRTUAL TABLE IF NOT EXISTS keyword_keyword_trigram USING fts5(keyword, content='',
  tokenize='trigram', detail='none', columnsize=0);
CREATE VIRTUAL TABLE IF NOT EXISTS keyword_keyword_trigram_terms USING fts5vocab(keyword_keyword_trigram, 'row');
INSERT INTO keyword_keyword_trigram (rowid, keyword) SELECT id, keyword || char(1, 1) FROM keyword;
CREATE TRIGGER IF NOT EXISTS keyword_trigram_insert AFTER INSERT ON keyword BEGIN
  INSERT INTO keyword_keyword_trigram (rowid, keyword) VALUES (new.id, new.keyword || char(1, 1));
END;
CREATE TRIGGER IF NOT EXISTS keyword_trigram_delete AFTER DELETE ON keyword BEGIN
  INSERT INTO keyword_keyword_trigram (keyword_keyword_trigram, rowid, keyword)
    VALUES ('delete', old.id, old.keyword || char(1, 1));
END;
CREATE TRIGGER IF NOT EXISTS keyword_trigram_update AFTER UPDATE OF id, keyword ON keyword BEGIN
  INSERT INTO keyword_keyword_trigram (keyword_keyword_trigram, rowid, keyword)
    VALUES ('delete', old.id, old.keyword || char(1, 1));
  INSERT INTO keyword_keyword_trigram (rowid, keyword) VALUES (new.id, new.keyword || char(1, 1));
END;
PRAGMA user_version = 1;
