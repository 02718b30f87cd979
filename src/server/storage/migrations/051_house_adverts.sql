-- Sample house adverts, whose pictures are in content/adverts.
INSERT INTO extra_info VALUES (1, 'ads', json_object('ads', json_array(
    json_object('id', 'cannon', 'title', 'توپخونه‌ی شب',
        'dec', 'توپ‌های رنگی دارن روی شهر می‌بارن! توپت رو قوی کن و رکورد رفیقات رو بشکن.',
        'cafebazaar', 'https://velqora.example/bazaar/cannon', 'myket', 'https://velqora.example/myket/cannon',
        'rate', '4.7', 'show', 1,
        'icon', '{server}Adverts/cannon_icon.jpg', 'banner', '{server}Adverts/cannon_banner.jpg'),
    json_object('id', 'axe', 'title', 'تبرزن شهربازی',
        'dec', 'نشونه بگیر، پرتاب کن و وسط خال بزن. صد مرحله‌ی پر از هدف و غول منتظرته!',
        'cafebazaar', 'https://velqora.example/bazaar/axe', 'myket', 'https://velqora.example/myket/axe',
        'rate', '4.5', 'show', 1,
        'icon', '{server}Adverts/axe_icon.jpg', 'banner', '{server}Adverts/axe_banner.jpg'),
    json_object('id', 'pets', 'title', 'باغ کوچولوها',
        'dec', 'یه اژدهای بامزه بزرگ کن، بهش غذا بده و با دوستاش آشناش کن.',
        'cafebazaar', 'https://velqora.example/bazaar/pets', 'myket', '',
        'rate', '4.8', 'show', 1,
        'icon', '{server}Adverts/pets_icon.jpg', 'banner', '{server}Adverts/pets_banner.jpg')
)));
