// Finding the way through the tree of pages.
#include <fmt/format.h>

#include "engine/core/enum_names.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/resources/resources.hpp"
#include "engine/resources/xml_file.hpp"
#include "framework/tools.hpp"
#include "menu/widgets/panel.hpp"
#include "screens/common/arrangement.hpp"
#include "screens/encyclopedia/encyclopedia.hpp"
#include "screens/encyclopedia/list_item.hpp"
#include "screens/encyclopedia/page_records.hpp"
#include "screens/encyclopedia/rich_content.hpp"

using namespace layout;

void Encyclopedia::GetEncyclopediaItem(Item* selectedItem) {
    if (selectedItem && _lastSelected && selectedItem->itemID == _lastSelected->itemID) return;
    _lastSelected = selectedItem;
    if (_currentContentList != ContentList::INVALID && selectedItem)
        return DisplayContentInformation(_currentContentList, *selectedItem);

    const std::string topic = selectedItem ? selectedItem->itemID : "";
    const std::string path = "Encyclopedia" + _currentItemPath + (topic.empty() ? "" : "/" + topic);
    const std::optional<std::string> text = engine::resources::text(path);
    if (!text) return engine::log::error("Failed to find encyclopedia entry for {} (Path: {}", topic, path);
    QVLog::Log(fmt::format("Loaded encyclopedia element {} (Path: {}", topic, path));
    const engine::XmlFile page(path, *text);
    if (!page.document().first_child().first_child())
        return engine::log::error("Invalid XML file: {}", path);

    setEntryTitle(path.substr(path.rfind('/') + 1));
    RemoveEntryContents();
    showPage(page, selectedItem);
    _btnBack->setVisible(!path.ends_with("Encyclopedia"));
}

void Encyclopedia::showPage(const engine::XmlFile& page, const Item* selectedItem) {
    for (const pugi::xml_node part : page.document().first_child().children()) {
        const std::string_view kind = part.name();
        if (kind == "MenuList") {
            DisplayMenuList(page);
            if (selectedItem) _currentItemPath += "/" + selectedItem->itemID;
        }
        if (kind == "ContentList") DisplayContentList(page.readRecord(part, PageList::fields()));
        if (kind == "Content") DisplayEncyclopediaInformation(page);
    }
}

void Encyclopedia::GetPreviousPath() {
    if (std::exchange(_currentContentList, ContentList::INVALID) != ContentList::INVALID) return;
    const std::size_t slash = _currentItemPath.rfind('/');
    _currentItemPath =
        slash == 0 || slash == std::string::npos ? std::string(rootPath) : _currentItemPath.substr(0, slash);
}

void Encyclopedia::ListGoBack(const QVUIInteraction& interaction) {
    if (!interaction.isUp()) return;
    GetPreviousPath();
    GetEncyclopediaItem(nullptr);
}

void Encyclopedia::setEntryTitle(std::string_view title) {
    _entryFrame->objTitle()->setString(engine::toUpper(title), BRAXOAssets::font_heading, blue);
}

void Encyclopedia::setListTitle() {
    const std::string title = _lastSelected ? engine::toUpper(_lastSelected->itemDisplayName) : "TOPICS";
    _listFrame->objTitle()->setString(title, BRAXOAssets::font_subHeading, teal);
}

void Encyclopedia::DisplayMenuList(const engine::XmlFile& page) {
    RemoveEntryList();
    setListTitle();
    int index = 0;
    for (const pugi::xpath_node& match : page.document().select_nodes("//MenuItem")) {
        const PageTopic topic = page.readRecord(match.node(), PageTopic::fields());
        CreateEncyclopediaListItem(index++, topic.name, topic.name, topic.icon, topic.inset, -1);
    }
    UpdateScrollLimits();
    CreateListAnimation();
}

void Encyclopedia::DisplayContentList(const PageList& page) {
    const ContentList list = engine::parseEnum<ContentList>(page.content).value_or(ContentList::INVALID);
    const std::string& exceptions = page.exceptions;
    if (list == ContentList::INVALID) return QVLog::Error("No content list for " + exceptions);

    _currentContentList = list;
    RemoveEntryList();
    ResetLastRotation();
    setListTitle();
    switch (list) {
    case ContentList::Heroes: ListHeroClasses(); break;
    case ContentList::Towers: ListTowers(); break;
    case ContentList::Weapons:
    case ContentList::Armour:
        QVLog::Error(fmt::format("Content not being collected for {}", engine::enumName(list)));
        break;
    default: ListEnemies(list, engine::split(exceptions, ','));
    }
    UpdateScrollLimits();
    CreateListAnimation();
}

void Encyclopedia::DisplayEncyclopediaInformation(const engine::XmlFile& page) {
    RichContent content(*_uiScreen, *_entryContent);
    for (const pugi::xpath_node& element : page.document().select_nodes("//Element"))
        content.add(page.readRecord(element.node(), PageElement::fields()));
}

void Encyclopedia::RemoveEntryContents() {
    for (SceneObject* child : std::vector(_entryContent->object().children())) {
        Ref<QVBaseObject> piece = child->get<QVBaseObject>();
        discard(piece);
    }
}
