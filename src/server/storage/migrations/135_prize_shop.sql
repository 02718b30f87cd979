-- The prizes that plus buys, and the players' orders of them. An order keeps its own name and price, so
-- that changing or unlisting an item rewrites no history.
CREATE TABLE prizes (
    id          INTEGER PRIMARY KEY AUTOINCREMENT,
    name        TEXT NOT NULL,
    picture     TEXT NOT NULL DEFAULT '', -- an address, in which "{server}" stands for the server's own
    plus        INTEGER NOT NULL CHECK (plus > 0),
    stock       INTEGER NOT NULL DEFAULT 0 CHECK (stock >= 0),
    description TEXT NOT NULL DEFAULT '',
    listed      INTEGER NOT NULL DEFAULT 1
);

CREATE TABLE prize_orders (
    id         INTEGER PRIMARY KEY AUTOINCREMENT,
    profile_id INTEGER NOT NULL REFERENCES profiles,
    prize_id   INTEGER NOT NULL REFERENCES prizes,
    name       TEXT NOT NULL,
    price      INTEGER NOT NULL,
    count      INTEGER NOT NULL DEFAULT 1,
    status     INTEGER NOT NULL DEFAULT 0, -- 0 under review, 1 approved, 2 sent, 3 rejected, 4 delivered
    placed_at  INTEGER NOT NULL
);
CREATE INDEX prize_orders_by_profile ON prize_orders (profile_id, id);

-- Samples, so that a new shop is not empty. The first is the grand prize.
INSERT INTO prizes (name, picture, plus, stock, description) VALUES
    ('گوشی هوشمند', '{server}Prizes/1f4f1.webp', 2000000, 1,
     'یه گوشی نو با دوربین سه‌گانه و شارژ سریع.
جایزه‌ی بزرگ ماهه؛ هر کی زودتر برسه، مال اونه!'),
    ('هدفون بی‌سیم', '{server}Prizes/1f3a7.webp', 600000, 3,
     'هدفون بلوتوثی با حذف نویز و 20 ساعت شارژ. آهنگ‌هات رو بی‌سیم گوش بده.'),
    ('ساعت هوشمند', '{server}Prizes/231a.webp', 450000, 2,
     'قدم‌ها، ضربان قلب و پیام‌هات رو روی مچت ببین.'),
    ('دسته‌ی بازی', '{server}Prizes/1f3ae.webp', 300000, 4,
     'دسته‌ی بلوتوثی برای گوشی و کامپیوتر، با لرزش و باتری قابل شارژ.'),
    ('کارت هدیه‌ی 200 هزار تومنی', '{server}Prizes/1f4b3.webp', 150000, 10,
     'کد کارت هدیه رو بعد از تایید سفارش برات پیامک می‌کنیم.'),
    ('پاوربانک 10 هزار', '{server}Prizes/1f50b.webp', 120000, 0,
     'گوشیت رو دو بار کامل شارژ می‌کنه. به‌زودی دوباره موجود می‌شه!'),
    ('خرس عروسکی', '{server}Prizes/1f9f8.webp', 60000, 5,
     'یه خرس نرم و بغلی، با پست به دستت می‌رسه.');
