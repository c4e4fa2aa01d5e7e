#include "screens/encyclopedia/page_records.hpp"

using namespace engine;

namespace {

template <class Record>
std::vector<RecordField<Record>> declare(void (*describe)(RecordFields<Record>&)) {
    std::vector<RecordField<Record>> list;
    RecordFields<Record> fields(list);
    describe(fields);
    return list;
}

}  // namespace

const std::vector<RecordField<PageTopic>>& PageTopic::fields() {
    static const auto declared = declare<PageTopic>([](RecordFields<PageTopic>& fields) {
        fields.required("name", &PageTopic::name, about("the topic's page, and its title"));
        fields.optional("icon", &PageTopic::icon, about("the sprite beside the topic"));
        fields.optional("inset", &PageTopic::inset, about("how far the topic's card is indented"));
    });
    return declared;
}

const std::vector<RecordField<PageList>>& PageList::fields() {
    static const auto declared = declare<PageList>([](RecordFields<PageList>& fields) {
        fields.required("content", &PageList::content, about("which of the game's units are listed"));
        fields.optional("exceptions", &PageList::exceptions, about("enemies left out, separated by commas"));
    });
    return declared;
}

const std::vector<RecordField<PageElement>>& PageElement::fields() {
    static const auto declared = declare<PageElement>([](RecordFields<PageElement>& fields) {
        fields.required("type", &PageElement::type, oneOf({"text", "image", "space"}, "what the element shows"));
        fields.optional("name", &PageElement::name, about("the picture of an image"));
        fields.optional("text", &PageElement::text, about("the words of a text"));
        fields.optional("font", &PageElement::font, oneOf({"heading", "subHeading", "body"}, "a text's font"));
        fields.optional("case", &PageElement::textCase,
                        oneOf({"lower", "all caps"}, "raises a text's letters, or leaves them as written"));
        fields.optional("color", &PageElement::color, oneOf({"white", "blue", "orange", "red"}, "a tint"));
        fields.optional("align", &PageElement::align,
                        oneOf({"left", "centre", "right", "inline"}, "where the line holds it"));
        fields.optional("size", &PageElement::size, positive("an image's height"));
        fields.optional("space", &PageElement::space, about("the height of a space"));
        fields.optional("leadingSpace", &PageElement::leadingSpace, about("extra room above"));
        fields.optional("trailingSpace", &PageElement::trailingSpace, about("extra room below"));
        fields.optional("inline", &PageElement::sharesLine, about("beside the element before"));
        fields.optional("flip", &PageElement::flip, about("mirrors an image"));
    });
    return declared;
}
