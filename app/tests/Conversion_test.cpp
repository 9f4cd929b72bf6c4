#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "Conversion.h"

namespace {

TEST(Cp1252, EveryByteButNulSurvivesTheRoundTrip)
{
    std::string todos;
    for (int b = 1; b < 256; ++b) {
        std::string uno(1, static_cast<char>(b));
        wxString texto = desdeCp1252(uno.c_str());
        ASSERT_EQ(texto.length(), 1u) << "byte " << b;
        std::string vuelta;
        EXPECT_TRUE(haciaCp1252(texto, vuelta)) << "byte " << b;
        EXPECT_EQ(vuelta, uno) << "byte " << b;
        todos += uno;
    }
    // The same, all at once, so that no byte depends on its neighbours.
    std::string vuelta;
    EXPECT_TRUE(haciaCp1252(desdeCp1252(todos.c_str()), vuelta));
    EXPECT_EQ(vuelta, todos);
}

TEST(Cp1252, LettersOfTheCodePageMapBothWays)
{
    struct Caso
    {
        const char* bytes;
        const wchar_t* texto;
    } casos[] = {
        {"\x80", L"\u20AC"}, // euro sign
        {"\xF1", L"\u00F1"}, // ñ
        {"\xF3", L"\u00F3"}, // ó
        {"\x9F", L"\u0178"}, // Ÿ, the last of the 0x80 block
        {"\x81", L"\u0081"}, // undefined in the code page: kept as is
        {"Mu\xF1oz \2005", L"Mu\u00F1oz \u20AC5"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(desdeCp1252(c.bytes), wxString(c.texto)) << c.bytes;
        std::string bytes;
        EXPECT_TRUE(haciaCp1252(wxString(c.texto), bytes));
        EXPECT_EQ(bytes, c.bytes);
    }
    EXPECT_EQ(desdeCp1252(nullptr), wxString());
    EXPECT_EQ(desdeCp1252(""), wxString());
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    struct Caso
    {
        wxString texto;
        const char* bytes;
    } casos[] = {
        {wxString(L"a\u4E2Db"), "a?b"}, // CJK
        {wxString(L"\u0100"), "?"},     // Ā: above 0xFF, not in the 0x80 block
        {wxString(L"\u0080"), "?"},     // a C1 control that 0x80 does not stand for
        {wxString::FromUTF8("x\xF0\x9F\x98\x80y"), "x?y"}, // outside the BMP: one character
        {wxString(L"a\0b", 3), "a?b"},                     // NUL would cut the text short
    };
    for (const Caso& c : casos) {
        std::string bytes = "basura";
        EXPECT_FALSE(haciaCp1252(c.texto, bytes)) << c.bytes;
        EXPECT_EQ(bytes, c.bytes);
    }
    std::string bytes = "basura";
    EXPECT_TRUE(haciaCp1252(wxString(), bytes));
    EXPECT_EQ(bytes, "");
}

TEST(LeerDni, FollowsStrtolAndSaturatesToInt32)
{
    struct Caso
    {
        const wchar_t* texto;
        int32_t dni;
    } casos[] = {
        {L"", 0},
        {L"   ", 0},
        {L"735", 735},
        {L"  \t42", 42},
        {L"123abc", 123},
        {L"12 34", 12},
        {L"-45", -45},
        {L"+45", 45},
        {L"007", 7},
        {L"- 5", 0},
        {L"+-5", 0},
        {L"abc", 0},
        {L"0x1A", 0},
        {L"2147483647", INT32_MAX},
        {L"2147483648", INT32_MAX},
        {L"99999999999", INT32_MAX},
        {L"99999999999999999999999", INT32_MAX},
        {L"-2147483648", INT32_MIN},
        {L"-2147483649", INT32_MIN},
        {L"-99999999999", INT32_MIN},
        {L"-99999999999999999999999", INT32_MIN},
        {L"12\u00F13", 12},   // a letter outside ASCII ends the digits
        {L"\u0661\u0662", 0}, // Arabic-Indic digits are not digits here
        {L"\uFF11\uFF12", 0}, // nor are full-width ones
        {L"\u00A05", 0},      // a no-break space is not white space
        {L"\u4E2D"
         L"9",
         0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(leerDni(wxString(c.texto)), c.dni) << wxString(c.texto).utf8_str();
}

} // namespace
