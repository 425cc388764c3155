#include "platform/toolkit/font_metrics.h"

#include <array>

namespace qevtk {
namespace {

// Advance widths of the printable ASCII characters, from ' ' (32) to '~' (126).
constexpr std::array<unsigned char, 95> kPrintableWidths = {
    // ' ' ! " # $ % & ' ( ) * + , - . /
    2, 2, 3, 6, 5, 8, 6, 2, 3, 3, 4, 6, 2, 3, 2, 4,
    // 0 1 2 3 4 5 6 7 8 9
    5, 5, 5, 5, 5, 5, 5, 5, 5, 5,
    // : ; < = > ? @
    2, 2, 6, 6, 6, 5, 10,
    // A B C D E F G H I J K L M N O P Q R S T U V W X Y Z
    7, 6, 7, 7, 6, 6, 7, 7, 2, 4, 6, 5, 8, 7, 7, 6, 7, 7, 6, 6, 7, 6, 10, 6, 6, 6,
    // [ \ ] ^ _ `
    3, 4, 3, 4, 5, 3,
    // a b c d e f g h i j k l m n o p q r s t u v w x y z
    5, 5, 4, 5, 5, 3, 5, 5, 2, 2, 4, 2, 8, 5, 5, 5, 5, 3, 4, 3, 5, 5, 7, 4, 5, 4,
    // { | } ~
    3, 2, 3, 6};

// Characters outside the table (controls, the upper half) take the face's
// average width.
constexpr int kAverageWidth = 5;

}  // namespace

int CharWidth(unsigned char c) {
  if (c >= 32 && c <= 126) return kPrintableWidths[c - 32];
  return kAverageWidth;
}

int TextWidth(std::string_view text) {
  int width = 0;
  for (char c : text) width += CharWidth(static_cast<unsigned char>(c));
  return width;
}

}  // namespace qevtk
