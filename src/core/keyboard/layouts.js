.pragma library

// Language, then page, then row. A key is its character, followed by the one that holding it gives.
const pages = [
    [
        ["q1 w2 e3 r4 t5 y6 u7 i8 o9 p0", "a@ s# d_ f g h- j+ k( l)", "z* x\" c' v: b; n! m?"],
        ["Q1 W2 E3 R4 T5 Y6 U7 I8 O9 P0", "A@ S# D_ F G H- J+ K( L)", "Z* X\" C' V: B; N! M?"],
        ["1 2 3 4 5 6 7 8 9 0", "@ # $ _ & - + ( ) /", "* \" ' : ; ! ? = %"]
    ],
    [
        ["ض۱ ص۲ ث۳ ق۴ ف۵ غ۶ ع۷ ه۸ خ۹ ح۰ ج", "ش س یئ ب ل اآ ت ن م ک گ", "ظ ط ژ ز ر ذ د پ وؤ چ"],
        ["آ أ إ ئ ؤ ء ة ۀ ي ك", "َ ِ ُ ً ٍ ٌ ّ ْ ـ", "« » ؛ : ، ! ؟ …"],
        ["۱ ۲ ۳ ۴ ۵ ۶ ۷ ۸ ۹ ۰", "@ # ٪ _ × - + ( ) /", "* « » : ؛ ! ؟ = ÷"]
    ]
]

// Letter keys, other keys, background, accent.
const palettes = [
    ["#4b3399", "#35227a", "#1d1049", "#a779ff"],
    ["#c22a68", "#8f1a4b", "#3d0b22", "#ff5fa2"],
    ["#1f63c4", "#17488f", "#0a1f45", "#3fb6ff"],
    ["#0f8560", "#0b6146", "#062b21", "#37d99a"],
    ["#c45a12", "#8f400c", "#3b1a06", "#ffa43d"],
    ["#4a4d5c", "#333542", "#17181f", "#c9cde0"],
    ["#0f7f8f", "#0b5b68", "#06282f", "#4fe0f0"],
    ["#8f2bb0", "#671d80", "#2a0b36", "#e27bff"]
]

const emoji = [
    "😀 😂 🤣 😊 😍 🥰 😘 😜 😎 🤩 🥳 😏 🙄 😬 🤔 🤫 🤭 😴 🥺 😢 😭 😤 😡 🤯 😱 😳 🤗 😇 🙃 😐 🤐 🤡",
    "👍 👎 👏 🙏 💪 👋 🤝 👌 🤞 🙌 👀 💖 💔 💜 💙 💚 🔥 💯 🎉 🎁 🎂 🌹 🌙 🌈 🍕 🍉 🎮 🎵 🏆 👑 👻 🙈"
]
