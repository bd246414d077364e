{ optional: case with single values, lists, ranges and else. }
program opt_case;
var i: integer;
begin
  for i := -1 to 7 do
    case i of
      0: writeln('zero');
      1, 3, 5: writeln('odd ', i);
      2, 4, 6..9: writeln('even or big ', i);
    else
      writeln('other ', i)
    end;
end.
