#pragma once

#include <QString>
#include <QVBoxLayout>

class FeatureHopEditor;
class QVButton;
class RouteFeature;

// The node section of a route panel: the link "Customize nodes", or, while the Invisible Access
// holder has the editor open, the feature's node editor in its place.
class NodeEditorSlot : public QVBoxLayout {
public:
    // The link is made in `content` and named "<prefix>.customizeNodes"; a refusal to open the
    // editor shows over `screen`.
    NodeEditorSlot(const RouteFeature &feature, const QString &prefix, QWidget *screen, QWidget *content);

    void render();

    QVButton *customizeNodesLink() const { return m_link; }
    // Only while the editor is open.
    FeatureHopEditor *editor() const { return m_editor; }

private:
    const RouteFeature &m_feature;
    QVButton *m_link;
    FeatureHopEditor *m_editor = nullptr;
};
