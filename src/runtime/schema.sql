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

-- database: keyword

CREATE TABLE keyword (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  keyword TEXT COLLATE NOCASE,
  hot INTEGER NOT NULL DEFAULT 0
) STRICT;
