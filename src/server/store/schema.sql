-- Times are seconds since 1970. Guest and session ids are stored only as hashes.

CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    social_id TEXT UNIQUE,
    coins INTEGER NOT NULL,
    coins_collected INTEGER NOT NULL DEFAULT 0,
    coins_bought INTEGER NOT NULL DEFAULT 0,
    watched_tutorial INTEGER NOT NULL DEFAULT 0,
    level INTEGER NOT NULL DEFAULT 1,
    xp INTEGER NOT NULL DEFAULT 0,
    points INTEGER NOT NULL DEFAULT 0,
    freeplays INTEGER NOT NULL DEFAULT 0
);

-- After a merge the row points at the Facebook account, which the guest id alone does not open.
CREATE TABLE IF NOT EXISTS guests (
    hash TEXT PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts
);

CREATE TABLE IF NOT EXISTS sessions (
    id INTEGER PRIMARY KEY,
    hash TEXT NOT NULL UNIQUE,
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE
);

CREATE TABLE IF NOT EXISTS items (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    item INTEGER NOT NULL,
    quantity INTEGER NOT NULL,
    PRIMARY KEY (account, item)
);

CREATE TABLE IF NOT EXISTS bonuses (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    account INTEGER NOT NULL REFERENCES accounts,
    kind TEXT NOT NULL CHECK (kind IN ('hourly', 'daily', 'shared')),
    step INTEGER NOT NULL,
    prize INTEGER NOT NULL,
    level_prize INTEGER NOT NULL,
    pool TEXT NOT NULL,
    due_at INTEGER NOT NULL,
    collected INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS bonuses_by_account ON bonuses (account, kind);

-- Gifts and invitations. Senders and recipients are Facebook ids, since a recipient may have no account yet.
CREATE TABLE IF NOT EXISTS app_requests (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    sender TEXT NOT NULL,
    recipient TEXT NOT NULL,
    kind TEXT NOT NULL CHECK (kind IN ('coin', 'freeplay', 'shared_bonus', 'plain')),
    message TEXT NOT NULL,
    bonus INTEGER NOT NULL,
    sent_at INTEGER NOT NULL,
    closed INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS purchases (
    transaction_id TEXT PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts,
    coins INTEGER NOT NULL,
    price TEXT NOT NULL,
    paid_at INTEGER NOT NULL,
    redeemed INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS rounds (
    id INTEGER PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts,
    game INTEGER NOT NULL,
    stake INTEGER NOT NULL,
    win INTEGER NOT NULL,
    coins_start INTEGER NOT NULL,
    coins_end INTEGER NOT NULL,
    record TEXT NOT NULL,
    logged_at INTEGER NOT NULL
);

CREATE TABLE IF NOT EXISTS events (
    id INTEGER PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts,
    kind TEXT NOT NULL CHECK (kind IN ('action', 'bonus', 'payment', 'usage')),
    record TEXT NOT NULL,
    logged_at INTEGER NOT NULL
);
