{ refused: 4:11 -- records, refused at the word record. }
program refused_record;
type
  point = record
    x, y: integer;
  end;
var p: point;
begin
  p.x := 1;
  writeln(p.x);
end.
