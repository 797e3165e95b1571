-- uid: template-moving
-- title: Déménagement
-- comment: Un déménagement planifié à rebours depuis le jour J : préavis et devis, cartons, le jour même et les démarches ensuite.
-- image:
insert into aiprojects (uid, name, super_uid, colorder, comment) values
  ('move', 'Déménagement', '', 1, 'Indiquez le jour du déménagement comme date de fin ; les phases ci-dessous comptent à rebours.'),
  ('move/8w', 'Huit semaines avant', 'move', 1, ''),
  ('move/4w', 'Quatre semaines avant', 'move', 2, ''),
  ('move/week', 'Semaine du déménagement', 'move', 3, ''),
  ('move/after', 'Après le déménagement', 'move', 4, '');
insert into aiitems (uid, name, aiprojects_uid, super_uid, task_type, flagged, duration, comment) values
  ('move/notice', 'Donner congé pour le logement actuel', 'move/8w', '', 0, 1, 30, 'Vérifiez le délai de préavis du bail.'),
  ('move/quotes', 'Demander trois devis de déménageurs', 'move/8w', '', 0, 0, 90, 'Ou louer un utilitaire et trouver des bras.'),
  ('move/choose', 'Choisir le déménageur', 'move/8w', '', 2, 0, 30, ''),
  ('move/declutter', 'Trier ce qui ne part pas', 'move/8w', '', 0, 0, 240, 'Vendre, donner ou recycler : chaque carton en moins fait gagner du temps.'),
  ('move/school', 'Inscrire les enfants à l''école ou à la crèche', 'move/8w', '', 0, 0, 60, ''),
  ('move/boxes', 'Se procurer cartons, ruban adhésif et marqueurs', 'move/4w', '', 0, 0, 30, ''),
  ('move/utilities', 'Ouvrir électricité, gaz, eau et internet', 'move/4w', '', 0, 1, 60, 'L''installation d''internet peut prendre des semaines.'),
  ('move/address', 'Changer d''adresse', 'move/4w', '', 0, 0, null, ''),
  ('move/address/post', 'Souscrire un suivi du courrier', 'move/4w', 'move/address', 0, 0, 15, ''),
  ('move/address/bank', 'Prévenir la banque et les assurances', 'move/4w', 'move/address', 0, 0, 30, ''),
  ('move/address/work', 'Prévenir l''employeur', 'move/4w', 'move/address', 0, 0, 5, ''),
  ('move/address/subs', 'Mettre à jour abonnements et livraisons', 'move/4w', 'move/address', 0, 0, 30, ''),
  ('move/address/doctor', 'Prévenir médecins et dentiste', 'move/4w', 'move/address', 0, 0, 15, ''),
  ('move/leave', 'Poser un congé pour le jour du déménagement', 'move/4w', '', 0, 0, 5, ''),
  ('move/parking', 'Réserver le stationnement du camion', 'move/4w', '', 0, 0, 20, ''),
  ('move/pack', 'Faire les cartons pièce par pièce', 'move/week', '', 0, 0, 960, 'Notez sur chaque carton la pièce et le contenu.'),
  ('move/essentials', 'Préparer un carton de première nécessité', 'move/week', '', 0, 1, 30, 'Bouilloire, serviettes, draps, chargeurs, outils, en-cas, papiers.'),
  ('move/fridge', 'Dégivrer le congélateur', 'move/week', '', 0, 0, 30, ''),
  ('move/meters', 'Relever les compteurs dans les deux logements', 'move/week', '', 0, 1, 15, 'Prenez des photos datées.'),
  ('move/handover', 'Remettre les clés', 'move/week', '', 0, 0, 30, ''),
  ('move/register', 'Signaler la nouvelle adresse aux administrations', 'move/after', '', 0, 1, 60, ''),
  ('move/licence', 'Mettre à jour la carte grise', 'move/after', '', 0, 0, 30, ''),
  ('move/deposit', 'Récupérer le dépôt de garantie', 'move/after', '', 0, 0, 15, ''),
  ('move/neighbours', 'Se présenter aux voisins', 'move/after', '', 0, 0, 30, '');
