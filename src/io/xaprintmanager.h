#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QObject>
#include <QPointer>

// The printing window, hidden until a print is asked for. Until printing
// exists it keeps the list it was handed and notes each request.
class XAPrintManager : public QObject
{
    Q_OBJECT
public:
    struct PrintRequest
    {
        int printLayout = 0;
        int fontSize = 0;
        int noteSize = 0;
        bool noteBlack = false;
    };

    explicit XAPrintManager(QObject *parent = nullptr);

    // Takes the list to print; the one handed before is deleted.
    void setModel(QAbstractItemModel *model);
    QAbstractItemModel *model() const { return m_model; }

    // False while this stand-in only keeps the requests: the commands then
    // tell the user that printing is not there yet.
    static constexpr bool prints() { return false; }

    void showPrintPreview();
    void printCurrentList(int printLayout, int fontSize, int noteSize, bool noteBlack);

    int previewCount() const { return m_previews; }
    QList<PrintRequest> printRequests() const { return m_requests; }

private:
    QPointer<QAbstractItemModel> m_model;
    int m_previews = 0;
    QList<PrintRequest> m_requests;
};
