#pragma once

#include "quelvane_app/screens/hop_section/feature_hop_editor.h"

// The route constraint editor of Invisible Access: hop choices go to the Invisible Access
// holder, and a connected hop shows its address with the node's country.
class InvAccessAdvancedCustomization : public FeatureHopEditor {
    Q_OBJECT
public:
    explicit InvAccessAdvancedCustomization(QWidget *parent = nullptr);

    QString getNodeDisplayConstraint(NodeRole role) const override;
};
