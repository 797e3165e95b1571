-- uid: template-moving
-- title: Umzug
-- comment: Ein Umzug, vom Umzugstag aus rückwärts geplant: Kündigung und Angebote, Packen, der Tag selbst und die Formalitäten danach.
-- image:
insert into aiprojects (uid, name, super_uid, colorder, comment) values
  ('move', 'Umzug', '', 1, 'Tragen Sie den Umzugstag als Enddatum ein; die Phasen darunter rechnen von ihm zurück.'),
  ('move/8w', 'Acht Wochen vorher', 'move', 1, ''),
  ('move/4w', 'Vier Wochen vorher', 'move', 2, ''),
  ('move/week', 'Umzugswoche', 'move', 3, ''),
  ('move/after', 'Nach dem Umzug', 'move', 4, '');
insert into aiitems (uid, name, aiprojects_uid, super_uid, task_type, flagged, duration, comment) values
  ('move/notice', 'Alte Wohnung kündigen', 'move/8w', '', 0, 1, 30, 'Kündigungsfrist im Mietvertrag prüfen.'),
  ('move/quotes', 'Drei Angebote von Umzugsfirmen einholen', 'move/8w', '', 0, 0, 90, 'Oder einen Transporter und Helfer organisieren.'),
  ('move/choose', 'Umzugsfirma auswählen', 'move/8w', '', 2, 0, 30, ''),
  ('move/declutter', 'Aussortieren, was nicht mitkommt', 'move/8w', '', 0, 0, 240, 'Verkaufen, verschenken oder entsorgen: jeder nicht gepackte Karton spart Zeit.'),
  ('move/school', 'Kinder in Schule oder Kita anmelden', 'move/8w', '', 0, 0, 60, ''),
  ('move/boxes', 'Kartons, Klebeband und Stifte besorgen', 'move/4w', '', 0, 0, 30, ''),
  ('move/utilities', 'Strom, Gas, Wasser und Internet anmelden', 'move/4w', '', 0, 1, 60, 'Ein Internetanschluss kann Wochen dauern.'),
  ('move/address', 'Adresse ändern', 'move/4w', '', 0, 0, null, ''),
  ('move/address/post', 'Nachsendeauftrag einrichten', 'move/4w', 'move/address', 0, 0, 15, ''),
  ('move/address/bank', 'Bank und Versicherungen informieren', 'move/4w', 'move/address', 0, 0, 30, ''),
  ('move/address/work', 'Arbeitgeber informieren', 'move/4w', 'move/address', 0, 0, 5, ''),
  ('move/address/subs', 'Abonnements und Lieferungen umstellen', 'move/4w', 'move/address', 0, 0, 30, ''),
  ('move/address/doctor', 'Ärzte und Zahnarzt informieren', 'move/4w', 'move/address', 0, 0, 15, ''),
  ('move/leave', 'Urlaub für den Umzugstag nehmen', 'move/4w', '', 0, 0, 5, ''),
  ('move/parking', 'Halteverbotszone für den Umzugswagen beantragen', 'move/4w', '', 0, 0, 20, ''),
  ('move/pack', 'Zimmer für Zimmer packen', 'move/week', '', 0, 0, 960, 'Jeden Karton mit Zimmer und Inhalt beschriften.'),
  ('move/essentials', 'Karton mit dem Nötigsten packen', 'move/week', '', 0, 1, 30, 'Wasserkocher, Handtücher, Bettzeug, Ladegeräte, Werkzeug, Snacks, Unterlagen.'),
  ('move/fridge', 'Gefrierschrank abtauen', 'move/week', '', 0, 0, 30, ''),
  ('move/meters', 'Zählerstände in beiden Wohnungen ablesen', 'move/week', '', 0, 1, 15, 'Mit Datum fotografieren.'),
  ('move/handover', 'Schlüssel übergeben', 'move/week', '', 0, 0, 30, ''),
  ('move/register', 'Am neuen Wohnort anmelden', 'move/after', '', 0, 1, 60, 'In Deutschland innerhalb von zwei Wochen.'),
  ('move/licence', 'Fahrzeugschein ändern lassen', 'move/after', '', 0, 0, 30, ''),
  ('move/deposit', 'Kaution zurückfordern', 'move/after', '', 0, 0, 15, ''),
  ('move/neighbours', 'Bei den Nachbarn vorstellen', 'move/after', '', 0, 0, 30, '');
