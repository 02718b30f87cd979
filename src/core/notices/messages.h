#pragma once

/// The toasts that many screens show.
namespace core::messages {

inline constexpr char serverError[] = "خطا در ارتباط با سرور...مجدد تلاش کنید";
inline constexpr char notEnoughCoins[] = "ای شانس...سکه کافی نداری!";
/// A purchase, sale, gift or reward that would pass the largest count, and so takes nothing.
inline constexpr char noRoom[] = "به سقف رسیدی...بیشتر از این جا نمی‌شه";
inline constexpr char connectionError[] = "خطا در اتصال...بررسی اینترنت";
inline constexpr char roomRefused[] = "ورود به این اتاق ممکن نشد";
inline constexpr char linkRefused[] = "باز کردن این لینک ممکن نشد";
inline constexpr char waitForConnection[] = "برای اتصال کمی صبر کنید...دوباره تلاش کن!";

} // namespace core::messages
