{ refused: 3:8 -- files. }
program refused_file;
var f: text;
begin
  assign(f, 'out.txt');
  rewrite(f);
  writeln(f, 'hi');
  close(f);
end.
