#pragma once

#include "quelvane_app/screens/hop_section/feature_hop_editor.h"

// The route constraint editor of Brimwall: hop choices go to the Brimwall holder, and a connected
// hop shows its address after the choice.
class BrimwallAdvancedCustomization : public FeatureHopEditor {
    Q_OBJECT
public:
    explicit BrimwallAdvancedCustomization(QWidget *parent = nullptr);

    QString getNodeDisplayConstraint(NodeRole role) const override;
};
