// doctest, taught to print what the tests compare.
#pragma once

#include <doctest/doctest.h>

#include <ostream>
#include <string>
#include <vector>

using Texts = std::vector<std::string>;

template <class Element>
struct doctest::StringMaker<std::vector<Element>>
{
    static String convert(const std::vector<Element>& elements)
    {
        String text = "{";
        for (const Element& element : elements)
            text += (text.size() > 1 ? ", " : "") + toString(element);
        return text + "}";
    }
};
