#pragma once
#include <QList>
#include <QString>

// The hardware address of the PC's network adapter as upper-case hex pairs joined by
// ":"; "" when there is none. A network card (an interface backed by a device) is
// preferred to virtual interfaces (ifb, bridges, tunnels), whose addresses may be
// random and change at a reboot, which would unmap every user of the PC; among equals
// the lowest interface index wins. Loopback and empty addresses never count.
QString Get_Client_Id();

// One network interface as Get_Client_Id weighs it.
struct NetworkAdapter {
    QString name;
    int index = 0;
    QString hardwareAddress;
    bool loopback = false;
    bool backedByDevice = false;   // Linux: /sys/class/net/<name>/device exists
};
QString ChooseClientId(const QList<NetworkAdapter> &adapters);
