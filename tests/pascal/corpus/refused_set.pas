{ A set of characters tested with in. }
program refused_set;
var c: integer;
begin
  c := 3;
  if c in [1, 3, 5] then writeln('odd digit');
end.
