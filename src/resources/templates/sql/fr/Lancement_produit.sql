-- uid: template-product-launch
-- title: Lancement de produit
-- comment: De la définition du produit à l'événement de lancement et aux premiers retours des clients, avec un tableau pour le travail en cours.
-- image:
insert into aiprojects (uid, name, super_uid, colorder, comment) values
  ('launch', 'Lancement de produit', '', 1, 'Indiquez la date de lancement comme date de fin du projet, puis donnez à chaque phase ses propres dates.'),
  ('launch/event', 'Événement de lancement', 'launch', 1, 'Le jour même : lieu, invités, démonstration et presse.');
insert into aikanbanstreams (uid, super_uid, ASSOC_TYPE, ASSOC_TARGET, colorder, name, color, comment, flagged) values
  ('launch/lane/doing', '', 'P', 'launch', 1, 'En cours', '#3d8fd1', 'Ce sur quoi l''équipe travaille cette semaine.', 0),
  ('launch/lane/waiting', '', 'P', 'launch', 2, 'En attente d''autres personnes', '#e0a030', 'Confié à d''autres : agences, fournisseurs, validations.', 0),
  ('launch/lane/done', '', 'P', 'launch', 3, 'Terminé', '#4caf50', '', 0);
insert into aiitems (uid, name, aiprojects_uid, super_uid, task_type, flagged, duration, kanban_uid, comment) values
  ('launch/define', 'Définir le produit', 'launch', '', 0, 1, null, '', 'Pour qui, quel problème résout-il, et pourquoi maintenant ?'),
  ('launch/define/persona', 'Décrire les clients visés', 'launch', 'launch/define', 0, 0, 120, '', ''),
  ('launch/define/position', 'Rédiger le positionnement', 'launch', 'launch/define', 0, 0, 90, '', 'Pour (client) qui (besoin), notre produit est un (catégorie) qui (bénéfice). Contrairement à (alternative), il (différence).'),
  ('launch/define/price', 'Fixer le prix', 'launch', 'launch/define', 2, 1, 60, '', 'Comparez avec ce que vos clients utilisent aujourd''hui.'),
  ('launch/define/date', 'Fixer la date de lancement', 'launch', 'launch/define', 2, 1, 30, '', ''),
  ('launch/ready', 'Finaliser le produit', 'launch', '', 0, 0, null, '', ''),
  ('launch/ready/beta', 'Mener une bêta avec cinq clients', 'launch', 'launch/ready', 0, 0, 480, '', 'Notez chaque question posée : elles formeront la FAQ.'),
  ('launch/ready/fixes', 'Corriger ce que la bêta a révélé', 'launch', 'launch/ready', 0, 0, 960, '', ''),
  ('launch/ready/docs', 'Rédiger le guide de prise en main', 'launch', 'launch/ready', 0, 0, 240, '', ''),
  ('launch/ready/support', 'Informer le service client', 'launch', 'launch/ready', 0, 0, 60, '', 'Problèmes connus, FAQ, qui appeler.'),
  ('launch/market', 'Préparer le marché', 'launch', '', 0, 0, null, '', ''),
  ('launch/market/page', 'Créer la page produit', 'launch', 'launch/market', 0, 0, 480, '', ''),
  ('launch/market/press', 'Rédiger le communiqué de presse', 'launch', 'launch/market', 0, 0, 180, '', ''),
  ('launch/market/mailing', 'Préparer l''e-mail d''annonce', 'launch', 'launch/market', 0, 0, 90, '', ''),
  ('launch/market/sales', 'Former l''équipe commerciale', 'launch', 'launch/market', 0, 0, 120, '', ''),
  ('launch/golive', 'Réunion de décision de lancement', 'launch', '', 2, 1, 60, '', 'Une semaine avant : le produit, le support et le marketing sont-ils prêts ?'),
  ('launch/review', 'Bilan quatre semaines après le lancement', 'launch', '', 1, 0, 90, '', 'Ventes par rapport à l''objectif, demandes au support, ce qu''il faudra faire autrement.');
insert into aiitems (uid, name, aiprojects_uid, super_uid, task_type, flagged, duration, comment) values
  ('event/venue', 'Réserver le lieu', 'launch/event', '', 0, 1, 60, ''),
  ('event/guests', 'Envoyer les invitations', 'launch/event', '', 0, 0, 90, 'Clients, presse, partenaires. Demander une réponse deux semaines avant.'),
  ('event/demo', 'Répéter la démonstration', 'launch/event', '', 0, 1, 120, 'Prévoyez un enregistrement au cas où le réseau tomberait.'),
  ('event/kit', 'Préparer le dossier de presse', 'launch/event', '', 0, 0, 120, 'Communiqué, captures d''écran, logos, contact.'),
  ('event/thanks', 'Envoyer des remerciements', 'launch/event', '', 0, 0, 45, '');
