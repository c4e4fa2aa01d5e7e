#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "framework/base_object.hpp"
#include "framework/interaction.hpp"

class UIO_SlicedPanel;

/// One of the games service's screens. It lies over everything else, and takes all touches and the back key.
class ServiceBoard : public QVBaseObject {
public:
    /// `onLeave` is called once, however the board goes.
    void open(std::function<void()> onLeave);
    void destruct() override;

protected:
    virtual std::string_view title() const = 0;
    virtual Vec2 size() const = 0;
    virtual void createContent() = 0;

    /// A dark plate for one entry.
    QVBaseObject& addPlate(const QVBaseObject& parent, Vec2 plateSize, Vec2 place, bool lit);
    /// The top of the room under the title bar.
    float contentTop() const;

    Ref<UIO_SlicedPanel> _frame;

private:
    void close(const QVUIInteraction& interaction);

    std::function<void()> _onLeave;
    bool _maskLayerWasShown = false;
};

/// All achievements with their progress, a page at a time.
class AchievementBoard final : public ServiceBoard {
private:
    std::string_view title() const override { return "ACHIEVEMENTS"; }
    Vec2 size() const override { return {960.f, 680.f}; }
    void createContent() override;

    void addPageButton(int step);
    void turnPage(const QVUIInteraction& interaction);
    void showPage();

    int _page = 0;
    Ref<QVBaseObject> _pageContent;
};

/// The best score on each endless level.
class LeaderboardBoard final : public ServiceBoard {
private:
    std::string_view title() const override { return "LEADERBOARDS"; }
    Vec2 size() const override { return {720.f, 582.f}; }
    void createContent() override;
};
