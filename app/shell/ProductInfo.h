// The product owner's values that the about screen and the share text show: the app's name and
// slogan, the store link, and the two web pages (the built-in contact addresses are in
// Utils::Constants). One place, so a release changes them here and nowhere else.
#pragma once

namespace quibbo::product {

inline constexpr const char* kAppName = "Quibbo";
inline constexpr const char* kSlogan = "Learn and play with the Quibbo monsters";
inline constexpr const char* kStoreLink = "https://quibbo.example/get";
inline constexpr const char* kMakerPage = "https://quibbo.example/studio";
inline constexpr const char* kAppPage = "https://quibbo.example/";

}  // namespace quibbo::product
